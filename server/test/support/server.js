// Starts a room-server process (bin/start.js on the same Node the tests run
// on) on a free loopback port, and Debian's redis-server for the tests that
// share one Redis between processes. Everything started here is stopped by
// the returned stop().

import { spawn, spawnSync } from "node:child_process";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { TestClient } from "./client.js";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const START_MS = 15000;

function waitForLine(child, pattern, what) {
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error(`${what} did not start:\n${out}`)), START_MS);
    const onData = (chunk) => {
      out += chunk;
      const match = pattern.exec(out);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    };
    child.stdout.on("data", onData);
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`${what} exited with ${code}:\n${out}`));
    });
  });
}

function stopper(child) {
  return () => new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) {
      resolve();
      return;
    }
    const timer = setTimeout(() => child.kill("SIGKILL"), 5000);
    child.once("exit", () => {
      clearTimeout(timer);
      resolve();
    });
    child.kill("SIGTERM");
  });
}

/**
 * @param {{redisUrl?: string, env?: object, args?: string[]}} [options]
 * @returns {Promise<{http: string, hostPort: string, port: number, log: () => string, stop: () => Promise<void>}>}
 */
export async function startRoomServer(options = {}) {
  const args = [path.join(ROOT, "bin/start.js"), ...(options.args ?? [])];
  if (options.redisUrl) {
    args.push("--redis", options.redisUrl);
  }
  const child = spawn(process.execPath, args, {
    cwd: ROOT,
    env: { ...process.env, VESKO_ROOM_PORT: "", VESKO_REDIS_URL: "", ...options.env },
    stdio: ["ignore", "pipe", "pipe"],
  });
  let stderr = "";
  child.stderr.on("data", (chunk) => {
    stderr += chunk;
  });
  child.stdout.setEncoding("utf8");
  const match = await waitForLine(child, /room-server listening on ([\d.]+):(\d+)/, "room server");
  const hostPort = `${match[1]}:${match[2]}`;
  return { http: `http://${hostPort}`, hostPort, port: Number(match[2]), log: () => stderr, stop: stopper(child) };
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

export function hasRedisServer() {
  return spawnSync("redis-server", ["--version"], { stdio: "ignore" }).status === 0;
}

/** @returns {Promise<{url: string, stop: () => Promise<void>}>} */
export async function startRedis() {
  const port = await freePort();
  const child = spawn("redis-server", ["--port", String(port), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  child.stdout.setEncoding("utf8");
  await waitForLine(child, /Ready to accept connections/, "redis-server");
  return { url: `redis://127.0.0.1:${port}`, stop: stopper(child) };
}

/** Calls `probe` until `accept` takes its result, for up to `timeoutMs`; returns the last result. */
export async function eventually(probe, accept, timeoutMs = 5000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const result = await probe();
    if (accept(result) || Date.now() > deadline) {
      return result;
    }
    await sleep(25);
  }
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/**
 * One server for a test file: started before its tests, stopped after them,
 * with every client the tests opened closed first.
 */
export function useServer(options) {
  const state = { server: undefined, clients: [] };
  return {
    async start() {
      state.server = await startRoomServer(options);
    },
    async stop() {
      await Promise.all(state.clients.map((c) => c.close().catch(() => {})));
      await state.server?.stop();
      if (process.env.VESKO_TEST_SERVER_LOG) {
        process.stderr.write(state.server?.log() ?? "");
      }
    },
    get server() {
      return state.server;
    },
    /** Connected clients with these user ids (and optional identity fields). */
    async clients(...identities) {
      const clients = await Promise.all(identities.map((identity) => {
        const client = new TestClient(state.server, typeof identity === "string" ? { userId: identity } : identity);
        state.clients.push(client);
        return client.connect();
      }));
      return clients;
    },
  };
}
