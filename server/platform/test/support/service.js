// Starts the platform service for a test by its README command (bin/start.js
// on the pinned runtime) with a fresh database, a certificate of its own and
// test mode, and talks to it over HTTPS trusting exactly that certificate.
//
// With VESKO_PLATFORM_TEST_PG set (a postgres:// URL of a throwaway cluster's
// admin connection, as run-tests.sh gives under pg_virtualenv) each service
// gets a fresh PostgreSQL database of its own instead of a SQLite file.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import https from "node:https";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { randomBytes } from "node:crypto";
import pg from "pg";

const here = dirname(fileURLToPath(import.meta.url));
export const PLATFORM = join(here, "..", "..");
export const GOLDEN = join(PLATFORM, "golden");

export const POSTGRES_ADMIN = process.env.VESKO_PLATFORM_TEST_PG || "";

export async function freshDatabase() {
  if (!POSTGRES_ADMIN) return undefined;
  const name = `vesko_${randomBytes(6).toString("hex")}`;
  const admin = new pg.Client({ connectionString: POSTGRES_ADMIN });
  await admin.connect();
  await admin.query(`CREATE DATABASE ${name}`);
  await admin.end();
  const url = new URL(POSTGRES_ADMIN);
  url.pathname = `/${name}`;
  return url.toString();
}

export function makeCertificate(folder) {
  execFileSync(join(PLATFORM, "make-cert.sh"), [folder], { stdio: "ignore" });
  return { cert: join(folder, "cert.pem"), key: join(folder, "key.pem") };
}

export class Service {
  // options: { database (shared), folder (shared certificate folder), mode, extraArgs }
  static async start(options = {}) {
    const s = new Service();
    await s._start(options);
    return s;
  }

  async _start({ database, certFolder, mode = "test", host = "127.0.0.1", pictures }) {
    this.folder = mkdtempSync(join(tmpdir(), "vesko-platform-"));
    const certs = certFolder ? { cert: join(certFolder, "cert.pem"), key: join(certFolder, "key.pem") } : makeCertificate(join(this.folder, "tls"));
    this.ca = readFileSync(certs.cert);
    this.database = database ?? (await freshDatabase());
    const args = [join(PLATFORM, "bin", "start.js"), "--host", host, "--port", "0", "--data", join(this.folder, "data"),
      "--cert", certs.cert, "--key", certs.key, "--mode", mode];
    if (this.database) args.push("--database", this.database);
    if (pictures) args.push("--pictures", pictures);
    this.child = spawn(process.execPath, ["--no-warnings", ...args], { stdio: ["ignore", "pipe", "pipe"] });
    this.log = "";
    this.child.stderr.on("data", (d) => (this.log += d));
    this.url = await new Promise((resolve, reject) => {
      let out = "";
      const timer = setTimeout(() => reject(new Error(`the service did not start: ${this.log}`)), 20000);
      this.child.stdout.on("data", (d) => {
        out += d;
        const m = out.match(/platform-service listening on (https:\/\/\S+)/);
        if (m) {
          clearTimeout(timer);
          resolve(m[1]);
        }
      });
      this.child.once("exit", (code) => clearTimeout(timer) || reject(new Error(`the service exited with ${code}: ${this.log}`)));
    });
    this.agent = new https.Agent({ ca: this.ca, keepAlive: true, maxSockets: 64 });
  }

  // One HTTP request: { status, body (parsed JSON or the text), text }.
  request(method, path, body, { headers = {}, raw } = {}) {
    return new Promise((resolve, reject) => {
      const data = raw ?? (body === undefined ? undefined : JSON.stringify(body));
      const req = https.request(new URL(path, this.url), {
        method, agent: this.agent,
        headers: { "content-type": "application/json", ...(data !== undefined ? { "content-length": Buffer.byteLength(data) } : {}), ...headers },
      }, (res) => {
        let text = "";
        res.setEncoding("utf8");
        res.on("data", (d) => (text += d));
        res.on("end", () => {
          let parsed = text;
          try { parsed = JSON.parse(text); } catch {}
          resolve({ status: res.statusCode, body: parsed, text, headers: res.headers });
        });
      });
      req.on("error", reject);
      if (data !== undefined) req.write(data);
      req.end();
    });
  }

  // A cloud function's reply body (HTTP 200 expected).
  async call(name, args = {}, { installation = INSTALLATION, game = "Vesko2", common = true } = {}) {
    const body = common ? { ...args, ...commonMembers(installation, game) } : args;
    const r = await this.request("POST", `/api/${name}`, body);
    if (r.status !== 200) throw new Error(`${name}: HTTP ${r.status} ${r.text}`);
    return r.body;
  }

  async hook(method, path, body) {
    return (await this.request(method, `/test/${path}`, body)).body;
  }

  async stop() {
    if (this.child && this.child.exitCode === null) {
      const exited = new Promise((resolve) => this.child.once("exit", resolve));
      this.child.kill("SIGTERM");
      await exited;
    }
    this.agent?.destroy();
    rmSync(this.folder, { recursive: true, force: true });
  }
}

export const INSTALLATION = "0123456789abcdef0123456789abcdef";
export const OTHER_INSTALLATION = "fedcba9876543210fedcba9876543210";

export function commonMembers(installation = INSTALLATION, game = "Vesko2") {
  return {
    TolleranHubClientVersion: 0,
    TolleranHubGame: game,
    TolleranHubGameVersion: "1.0.0",
    DevicePlatform: "Linux_Standalone",
    OrbixInstallationId: installation,
  };
}

// A password account, verified through its mailed link: { token, id, email, profile }.
export async function verifiedPlayer(service, email, name, password = "secret-pass") {
  const r = await service.call("PlayerContinuesWithProvider", {
    PlayerContinuesWithProviderArgs: {
      LoginProviderOption: "Email", DisplayName: name,
      ContinueWithEmailArgs: { Email: email, Password: password, Trace: "CreateAccount" },
    },
  });
  if (r.Status !== "OK") throw new Error(`account ${email}: ${JSON.stringify(r)}`);
  const mail = (await service.hook("GET", "outbox")).filter((m) => m.to === email).at(-1);
  const link = mail.body.match(/https:\/\/\S+/)[0];
  const page = await service.request("GET", new URL(link).pathname + new URL(link).search);
  if (page.status !== 200) throw new Error(`verify ${email}: ${page.status}`);
  return { token: r.Token, id: r.TolleranId, email, profile: r.PlayerProfile };
}

export function mailLink(mail) {
  const link = new URL(mail.body.match(/https:\/\/\S+/)[0]);
  return link.pathname + link.search;
}

// Makes two players friends: a asks by b's friend code, b accepts.
export async function befriend(service, a, b) {
  const asked = await service.call("EnterFriendCode", { Token: a.token, FriendCode: b.profile.FriendCode, Message: "hi" });
  if (asked.FriendRequestState !== "Pending") throw new Error(`friend request: ${JSON.stringify(asked)}`);
  const accepted = await service.call("HandleFriendRequest", { Token: b.token, RequestId: asked.RequestId, FriendRequestAccepted: true });
  if (accepted.FriendRequestState !== "Accepted") throw new Error(`accept: ${JSON.stringify(accepted)}`);
}

export function codeFromMail(mail) {
  return mail.body.match(/^\s*(\d{4,12})\s*$/m)[1];
}
