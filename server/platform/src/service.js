// The platform service: the cloud functions under POST /api/<name>, the
// catalogues and title data, the pages of the mailed links and, in test
// mode, the hooks the tests read the service's side effects through.
import https from "node:https";
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import express from "express";

import { accountFunctions, openLink, useResetLink, useVerifyLink } from "./accounts.js";
import { socialFunctions } from "./social.js";
import { Catalogue } from "./Catalogue.js";
import { Code, HubFailure } from "./errors.js";
import { gameName, platformName } from "./games.js";
import { LIMITS } from "./limits.js";
import { Outbox } from "./Outbox.js";
import { PushLog } from "./PushLog.js";
import { StandInIdentity } from "./StandInIdentity.js";
import { emptyStore, openStore } from "./storage/store.js";
import { isObject } from "./validate.js";
import { pages } from "./pages.js";

export const FUNCTIONS = { ...accountFunctions, ...socialFunctions };

// Members whose values never reach the calls record.
const SECRET = /^(Token|Password|RemoteLoginCode|AppleIdentityToken|AppleAuthorizationCode|FacebookAuthToken|GoogleIdToken|NsaToken|PS4IdToken|XboxIdToken|PushNotificationToken|LoginCode|id)$/;

export function masked(value, depth = 0) {
  if (depth > 8) return "…";
  if (Array.isArray(value)) return value.slice(0, 20).map((x) => masked(x, depth + 1));
  if (!isObject(value)) return value;
  const out = {};
  for (const [k, x] of Object.entries(value)) out[k] = SECRET.test(k) && x !== null && x !== "" ? "***" : masked(x, depth + 1);
  return out;
}

const LOOPBACK = new Set(["127.0.0.1", "::1", "::ffff:127.0.0.1"]);

export async function startService({ host = "127.0.0.1", port = 0, database, dataFolder, certFile, keyFile, mode = "production",
  catalogueFolder, picturesFolder, log = (line) => process.stderr.write(line + "\n") }) {
  if (!["production", "development", "test"].includes(mode)) throw new Error(`unknown mode "${mode}"`);
  if (mode === "test" && !LOOPBACK.has(host) && host !== "localhost") throw new Error("test mode listens on loopback only");
  mkdirSync(dataFolder, { recursive: true });
  const store = await openStore({ database: database ?? join(dataFolder, "platform.sqlite") });
  const outbox = new Outbox(join(dataFolder, "outbox"));
  const pushLog = new PushLog(join(dataFolder, "push.log"));
  const catalogue = new Catalogue(catalogueFolder, picturesFolder);
  const identity = mode === "production" ? null : await StandInIdentity.load(store);
  let baseUrl = "";

  const clockOffset = async () => {
    if (mode !== "test") return 0;
    const row = await store.transaction((tx) => tx.one("SELECT value FROM settings WHERE key = ?", ["clock-offset"]));
    return row ? Number(row.value) : 0;
  };
  const now = async () => Date.now() + (await clockOffset());

  const transaction = (fn) =>
    store
      .transaction(async (tx) => {
        // A refusal keeps what it counted (tries, limits) and nothing else: functions refuse before they change.
        try {
          return { value: await fn(tx) };
        } catch (e) {
          if (e instanceof HubFailure) return { failure: e };
          throw e;
        }
      })
      .then((r) => {
        if (r.failure) throw r.failure;
        return r.value;
      });

  const app = express();
  app.disable("x-powered-by");
  app.set("trust proxy", false);

  // An empty body is no JSON object either: verify() sees only bodies with bytes.
  const verify = (req, res, buffer) => (req.bodyBytes = buffer.length);
  const smallJson = express.json({ limit: LIMITS.bodyBytes, strict: false, type: () => true, verify });
  const saveJson = express.json({ limit: LIMITS.saveBodyBytes, strict: false, type: () => true, verify });

  let seq = 0;
  const record = async (entry) => {
    if (mode !== "test") return;
    await store.transaction((tx) => tx.run("INSERT INTO calls (seq, at, record) VALUES (?, ?, ?)", [++seq, Date.now(), JSON.stringify(entry)]));
  };

  app.all("/api/:name", (req, res, next) => {
    if (!Object.hasOwn(FUNCTIONS, req.params.name)) return res.status(404).json({ error: "no such function" });
    if (req.method !== "POST") return res.status(405).set("Allow", "POST").json({ error: "POST only" });
    (req.params.name === "PlayerSavesCloudSave" ? saveJson : smallJson)(req, res, next);
  }, async (req, res) => {
    const name = req.params.name;
    const started = process.hrtime.bigint();
    const args = req.body;
    if (!req.bodyBytes || !isObject(args)) return res.status(400).json({ error: "the body must be one JSON object" });
    const c = {
      args, store, transaction, identity, baseUrl, mails: [], pushes: [], origin: req.socket.remoteAddress ?? "unknown",
      avatars: catalogue.avatarIds, playerId: undefined, now: await now(),
    };
    let reply;
    try {
      if (args.TolleranHubClientVersion !== 0) throw new HubFailure(Code.ClientVersionNotSupported, "Client Version Not Supported");
      c.game = gameName(args.TolleranHubGame);
      if (!c.game) throw new HubFailure(Code.GameIdNotFound, "Game Id Not Found");
      if (!platformName(args.DevicePlatform)) throw new HubFailure(Code.InvalidArguments, "Invalid Arguments: DevicePlatform");
      if (typeof args.OrbixInstallationId !== "string" || !/^[0-9a-f]{32}$/.test(args.OrbixInstallationId)) {
        throw new HubFailure(Code.InvalidArguments, "Invalid Arguments: OrbixInstallationId");
      }
      c.installationId = args.OrbixInstallationId;
      const result = await FUNCTIONS[name](c);
      reply = { Status: "OK", ...result };
      for (const m of c.mails) outbox.send({ ...m, now: c.now });
      for (const p of c.pushes) pushLog.send({ ...p, at: new Date(c.now).toISOString() });
    } catch (e) {
      if (e instanceof HubFailure) {
        reply = { Status: "Error", HubErrorCode: e.code, ErrorMessage: e.message };
      } else {
        log(`platform-service: ${name} failed: ${e.stack ?? e}`);
        reply = { Status: "Error", HubErrorCode: Code.ServerError, ErrorMessage: "Server Error" };
      }
    }
    const player = c.playerId ?? reply.TolleranId;
    const ms = Number(process.hrtime.bigint() - started) / 1e6;
    log(`platform-service: ${name} ${reply.Status}${reply.HubErrorCode ? ` ${reply.HubErrorCode}` : ""} ${ms.toFixed(1)}ms${player ? ` player=${player}` : ""}`);
    await record({ function: name, args: masked(args), status: reply.Status, code: reply.HubErrorCode ?? 0, reply: masked(reply) }).catch(() => {});
    res.status(200).json(reply);
  });

  app.get("/catalogue/:folder/:file", (req, res) => {
    const doc = catalogue.documents(baseUrl)[`${req.params.folder}/${req.params.file}`];
    if (doc) return res.json(doc);
    if (req.params.folder === "pictures") {
      const path = catalogue.picture(req.params.file);
      if (path) return res.type(path.endsWith(".svg") ? "image/svg+xml" : "image/png").send(readFileSync(path));
    }
    res.status(404).json({ error: "not found" });
  });

  app.get("/title/:game", (req, res) => {
    const doc = catalogue.title(req.params.game);
    if (!doc) return res.status(404).json({ error: "not found" });
    res.json(doc);
  });

  const linkContext = async () => ({ store, transaction, now: await now() });
  pages(app, { linkContext, openLink, useVerifyLink, useResetLink });

  if (identity) {
    // The stand-in identity provider: signs a token for a named identity.
    app.post("/stand-in/identity", smallJson, (req, res) => {
      const b = isObject(req.body) ? req.body : {};
      const audience = { 2: "vesko-apple", 3: "vesko-facebook", 4: "vesko-google" }[b.provider];
      if (!audience || typeof b.subject !== "string" || !b.subject) return res.status(400).json({ error: "provider 2-4 and subject" });
      now().then((t) => {
        const exp = Math.floor(t / 1000) + (Number.isInteger(b.expiresIn) ? b.expiresIn : 600);
        res.json({ token: identity.issue({ sub: b.subject, email: b.email, aud: b.audience ?? audience, nonce: b.nonce, exp }) });
      });
    });
  }

  if (mode === "test") {
    const hooks = express.Router();
    hooks.use((req, res, next) => (LOOPBACK.has(req.socket.remoteAddress) ? next() : res.status(403).end()));
    hooks.use(smallJson);
    hooks.get("/outbox", (req, res) => res.json(outbox.read()));
    hooks.get("/pushes", (req, res) => res.json(pushLog.read()));
    hooks.get("/calls", async (req, res) => {
      const rows = await store.transaction((tx) => tx.all("SELECT record FROM calls ORDER BY at, seq", []));
      res.json(rows.map((r) => JSON.parse(r.record)));
    });
    hooks.post("/verify", async (req, res) => {
      const email = String(req.body?.Email ?? "").trim().toLowerCase();
      const n = await store.transaction((tx) => tx.run("UPDATE accounts SET verified = 1 WHERE email = ?", [email]));
      res.status(n ? 200 : 404).json({ verified: n === 1 });
    });
    hooks.get("/player", async (req, res) => {
      const email = String(req.query.email ?? "").trim().toLowerCase();
      const a = await store.transaction((tx) => tx.one("SELECT id, display_name, friend_code, verified FROM accounts WHERE email = ?", [email]));
      if (!a) return res.status(404).json({ error: "no such player" });
      res.json({ TolleranId: a.id, DisplayName: a.display_name, FriendCode: a.friend_code, IsEmailVerified: Boolean(Number(a.verified)) });
    });
    hooks.post("/clock", async (req, res) => {
      const by = Number(req.body?.advanceMs);
      if (!Number.isFinite(by) || by < 0) return res.status(400).json({ error: "advanceMs" });
      const offset = (await clockOffset()) + by;
      await store.transaction((tx) => tx.run(
        "INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = ?", ["clock-offset", String(offset), String(offset)]));
      res.json({ offsetMs: offset });
    });
    hooks.post("/empty", async (req, res) => {
      await emptyStore(store);
      res.json({ emptied: true });
    });
    app.use("/test", hooks);
  }

  app.use((err, req, res, next) => {
    if (err?.type === "entity.too.large") return res.status(413).json({ error: "too large" });
    if (err?.type === "entity.parse.failed" || err instanceof SyntaxError) return res.status(400).json({ error: "not JSON" });
    log(`platform-service: ${req.method} ${req.path} failed: ${err?.message ?? err}`);
    res.status(err?.status && err.status >= 400 && err.status < 500 ? err.status : 500).json({ error: "failed" });
  });

  const server = https.createServer({ cert: readFileSync(certFile), key: readFileSync(keyFile) }, app);
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  const actualPort = server.address().port;
  const shownHost = host.includes(":") ? `[${host}]` : host;
  baseUrl = `https://${shownHost}:${actualPort}`;

  return {
    host,
    port: actualPort,
    url: baseUrl,
    store,
    async stop() {
      await new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections?.();
      });
      await store.close();
    },
  };
}
