// The capacity bench's load, run small: a few rooms for a second and a half
// on one process, and on two processes sharing one Redis, every action
// answered and timed, and the servers' CPU and memory read.

import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { before, describe, it } from "node:test";
import { fileURLToPath } from "node:url";

import { hasRedisServer } from "./support/server.js";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const BENCH = path.join(HERE, "..", "bench", "rooms.js");
const ROOMS = 3;

function runBench(processes) {
  const json = path.join(mkdtempSync(path.join(os.tmpdir(), "vesko-bench-test-")), "figures.json");
  const args = [BENCH, "--rooms", String(ROOMS), "--processes", String(processes), "--load-procs", "2",
    "--warm", "0.5", "--window", "1.5", "--json", json];
  return new Promise((resolve, reject) => {
    execFile(process.execPath, args, { timeout: 60000 }, (error, stdout, stderr) => {
      if (error) {
        reject(new Error(`${error.message}\n${stdout}\n${stderr}`));
        return;
      }
      resolve({ stdout, figures: JSON.parse(readFileSync(json, "utf8")).figures });
    });
  });
}

function checkStep(step, processes) {
  assert.equal(step.error, undefined, step.error);
  assert.equal(step.rooms, ROOMS);
  assert.equal(step.failed, 0, step.failures?.join("; "));
  assert.equal(step.lost, 0);
  // One action a second per member over the window, give or take the edges.
  assert.ok(step.actions >= ROOMS * 6 && step.actions <= ROOMS * 6 * 3, `${step.actions} actions`);
  assert.equal(step.answered, step.actions);
  assert.ok(step.p50Ms > 0 && step.p50Ms <= step.p99Ms && step.p99Ms <= step.maxMs, JSON.stringify(step));
  assert.equal(step.serverCores.length, processes);
  // Rooms are made on every process, so every process relays.
  for (const cores of step.serverCores) {
    assert.ok(cores > 0, JSON.stringify(step.serverCores));
  }
  for (const mib of step.serverRssMiB) {
    assert.ok(mib > 10, JSON.stringify(step.serverRssMiB));
  }
}

describe("the capacity bench's load", () => {
  const runs = {};
  before(() => {
    runs.one = runBench(1);
    runs.two = hasRedisServer() ? runBench(2) : undefined;
    runs.one.catch(() => {});
    runs.two?.catch(() => {});
  });

  it("times every action of a few rooms on one process", async () => {
    const { stdout, figures } = await runs.one;
    assert.equal(figures.length, 1);
    checkStep(figures[0], 1);
    assert.match(stdout, /p99 ms/);
  });

  it("times every action of rooms joined across two processes on one Redis", {
    skip: hasRedisServer() ? false : "redis-server is not installed (Debian package redis-server, listed in tools/packages.txt)",
  }, async () => {
    const { figures } = await runs.two;
    checkStep(figures[0], 2);
  });
});
