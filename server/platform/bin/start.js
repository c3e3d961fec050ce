#!/usr/bin/env node
// Starts the platform service. Settings come from the command line or the
// environment (the flag wins):
//   --host / VESKO_PLATFORM_HOST          listen address, default 127.0.0.1
//   --port / VESKO_PLATFORM_PORT          default 0: a free port, printed
//   --database / VESKO_PLATFORM_DATABASE  a SQLite file (default DATA/platform.sqlite) or postgres://...
//   --data / VESKO_PLATFORM_DATA          folder of the outbox, the push log and the SQLite file
//   --cert, --key / VESKO_PLATFORM_CERT, VESKO_PLATFORM_KEY   the TLS certificate and key (PEM)
//   --mode / VESKO_PLATFORM_MODE          production (default), development or test
//   --catalogue / VESKO_PLATFORM_CATALOGUE  folder of catalogue.json and its pictures
//   --pictures / VESKO_PLATFORM_PICTURES    folder of the pictures' PNG renderings (the build's platform-pictures)
// Prints "platform-service listening on https://HOST:PORT" on stdout once it
// accepts connections; the log goes to stderr.
import { parseArgs } from "node:util";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const { values } = parseArgs({
  options: {
    host: { type: "string" },
    port: { type: "string" },
    database: { type: "string" },
    data: { type: "string" },
    cert: { type: "string" },
    key: { type: "string" },
    mode: { type: "string" },
    catalogue: { type: "string" },
    pictures: { type: "string" },
  },
});
const env = process.env;
const portText = values.port ?? env.VESKO_PLATFORM_PORT ?? "0";
const port = Number(portText);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`platform-service: bad port "${portText}"`);
  process.exit(2);
}
const certFile = values.cert ?? env.VESKO_PLATFORM_CERT;
const keyFile = values.key ?? env.VESKO_PLATFORM_KEY;
if (!certFile || !keyFile) {
  console.error("platform-service: --cert and --key are needed (HTTPS only; server/platform/make-cert.sh makes a pair)");
  process.exit(2);
}
const dataFolder = resolve(values.data ?? env.VESKO_PLATFORM_DATA ?? join(here, "..", "data"));

try {
  const { startService } = await import("../src/service.js");
  const service = await startService({
    host: values.host ?? env.VESKO_PLATFORM_HOST ?? "127.0.0.1",
    port,
    database: values.database ?? env.VESKO_PLATFORM_DATABASE,
    dataFolder,
    certFile,
    keyFile,
    mode: values.mode ?? env.VESKO_PLATFORM_MODE ?? "production",
    picturesFolder: (values.pictures ?? env.VESKO_PLATFORM_PICTURES) ? resolve(values.pictures ?? env.VESKO_PLATFORM_PICTURES) : undefined,
    catalogueFolder: resolve(values.catalogue ?? env.VESKO_PLATFORM_CATALOGUE ?? join(here, "..", "..", "..", "content", "platform")),
  });
  let stopping = false;
  const stop = () => {
    if (stopping) return;
    stopping = true;
    service.stop().then(() => process.exit(0), () => process.exit(1));
  };
  process.on("SIGTERM", stop);
  process.on("SIGINT", stop);
  console.log(`platform-service listening on ${service.url}`);
} catch (e) {
  console.error(`platform-service: could not start: ${e.message}`);
  process.exit(1);
}
