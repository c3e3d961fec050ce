// What every room of this process shares: the name registry and the address
// clients reach this process at (set once the server listens).

import { MemoryNames } from "./names.js";

export const context = {
  /** @type {import("./names.js").MemoryNames | import("./names.js").RedisNames} */
  names: new MemoryNames(),
  /** host:port, or undefined when clients reach every process through the matchmaking address */
  publicAddress: undefined,
  /** Application ids the server accepts; empty accepts any. */
  appIds: new Set(),
};
