#!/usr/bin/env node
// Starts the room server. Settings come from the command line or the
// environment (the flag wins):
//   --host / VESKO_ROOM_HOST            listen address, default 127.0.0.1
//   --port / VESKO_ROOM_PORT            default 0: a free port, printed
//   --redis / VESKO_REDIS_URL           e.g. redis://127.0.0.1:6379; several processes share it
//   --public-address / VESKO_PUBLIC_ADDRESS   host:port clients reach this process at
//   --app-id / VESKO_APP_IDS            accepted application ids, comma separated
//   --data-dir / VESKO_DATA_DIR         where player reports are kept without Redis, default ./data
//   VESKO_LIMITS                        overrides of src/limits.js, a JSON map (README "Limits")
// Prints "room-server listening on HOST:PORT" on stdout once it accepts connections.

import { parseArgs } from "node:util";


const { values } = parseArgs({
  options: {
    host: { type: "string" },
    port: { type: "string" },
    redis: { type: "string" },
    "public-address": { type: "string" },
    "app-id": { type: "string" },
    "data-dir": { type: "string" },
  },
});

const env = process.env;
const portText = values.port ?? env.VESKO_ROOM_PORT ?? "0";
const port = Number(portText);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`room-server: bad port "${portText}"`);
  process.exit(2);
}
const appIds = (values["app-id"] ?? env.VESKO_APP_IDS ?? "").split(",").map((s) => s.trim()).filter(Boolean);

try {
  // Loaded here so that bad settings read at load time (VESKO_LIMITS) end in one line too.
  const { startServer } = await import("../src/server.js");
  const server = await startServer({
    host: values.host ?? env.VESKO_ROOM_HOST ?? "127.0.0.1",
    port,
    redisUrl: values.redis ?? env.VESKO_REDIS_URL,
    publicAddress: values["public-address"] ?? env.VESKO_PUBLIC_ADDRESS,
    appIds,
    dataDir: values["data-dir"] ?? env.VESKO_DATA_DIR ?? "data",
  });
  console.log(`room-server listening on ${server.host}:${server.port}`);
} catch (e) {
  console.error(`room-server: could not start: ${e.message}`);
  process.exit(1);
}
