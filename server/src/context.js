// What every room of this process shares: the name registry, the address
// clients reach this process at (set once the server listens) and the counts
// behind the limits on what one client may hold.

import { MemoryNames } from "./names.js";
import { FileReports, ReportRate } from "./reports.js";
import { Tally } from "./tally.js";

export const context = {
  /** @type {import("./names.js").MemoryNames | import("./names.js").RedisNames} */
  names: new MemoryNames(),
  /** host:port, or undefined when clients reach every process through the matchmaking address */
  publicAddress: undefined,
  /** Application ids the server accepts; empty accepts any. */
  appIds: new Set(),
  /** Rooms of this process per creating session and per creator's address. */
  roomsBySession: new Tally(),
  roomsByAddress: new Tally(),
  /** @type {Map<string, import("./tally.js").Hold>} each room's hold on those two, by room id */
  roomHolds: new Map(),
  /** Sessions requested over HTTP and not connected yet, per address and per user id. */
  unusedByAddress: new Tally(),
  unusedByUser: new Tally(),
  /** @type {Map<string, import("./tally.js").Hold>} holds of session requests whose room is not made yet, by ticket */
  unusedHolds: new Map(),
  /** Who was in which room, and the reports taken (a data-folder file or Redis). */
  reports: {
    /** @type {import("./reports.js").FileReports | import("./reports.js").RedisReports} */
    store: new FileReports("data"),
    rate: new ReportRate(),
  },
};
