#!/usr/bin/env node
// The room server's capacity, measured with the load outside it:
//
//   server/bench/run.sh [--rooms 100,250,500,1000,2000] [--load-cpus 0-3] ...
//
// For each room count it starts fresh server processes (one, or two on one
// Redis with --processes 2), seats rooms of six members from a few load
// processes (--load-procs, pinned with taskset to --load-cpus), and lets
// every member send one action a second at its own phase to its room; the
// next seat round the room answers each action to its sender alone, and the
// sender times the round trip. After --warm seconds it measures for
// --window seconds: the round trips (median, p99, max), actions lost (not
// answered before the member's next one, or at all), the server processes'
// CPU (share of one core) and resident memory, the CPU the load used, and
// the machine's load average and busy cores over the window, and what one
// small loopback write and its read cost the machine just before ("socket
// us": a few microseconds on a quiet machine, several times that on a loaded
// one), the floor under each of the eight frames an action and its answer
// take through the server; and the round trip of a bare echo process over
// the same window ("echo p50/p99": the floor of any server's on this machine
// at that moment).
//
// The load comes from one loopback address, so the per-address caps (rooms
// held, unused sessions) are raised for the bench as README "Limits"
// describes; every other limit is the server's own.
//
// Options:
//   --rooms LIST        room counts, comma separated (default 100,250,500,1000,2000)
//   --processes 1|2     server processes; 2 shares one Redis (redis-server) between them
//   --load-procs N      load processes (default 4)
//   --load-cpus LIST    taskset CPU list for the load processes (e.g. 0-3); default: not pinned
//   --server-cpus LIST  taskset CPU list for each server process; default: not pinned
//   --warm S            seconds of traffic before measuring (default 3)
//   --window S          measured seconds (default 10)
//   --payload BYTES     action payload (default 200, about a move as the game writes it)
//   --profile DIR       run the servers with `node --cpu-prof`, profiles in DIR
//   --json FILE         also write the figures as JSON
//   --stop-p99 MS       stop after the first count whose p99 is over MS (default: measure all)
//   --server-dir DIR    the server folder to run (default: this one), e.g. an older checkout's
//                       server/ to compare two versions under the same load
//   --help              this text

import { execFileSync, fork, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { performance } from "node:perf_hooks";
import { parseArgs } from "node:util";
import { fileURLToPath } from "node:url";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const MEMBERS_PER_ROOM = 6;
const CLOCK_TICKS = Number(execFileSync("getconf", ["CLK_TCK"]).toString().trim()) || 100;

// The comment above, for --help.
function usage() {
  const lines = readFileSync(fileURLToPath(import.meta.url), "utf8").split("\n");
  const comment = [];
  for (const line of lines.slice(1)) {
    if (!line.startsWith("//")) break;
    comment.push(line.replace(/^\/\/ ?/, ""));
  }
  return comment.join("\n");
}

const parsed = (() => {
  try {
    return parseArgs({ options: benchOptions() });
  } catch (error) {
    console.error(`rooms bench: ${error.message}; --help lists the options`);
    process.exit(2);
  }
})();
if (parsed.values.help) {
  console.log(usage());
  process.exit(0);
}
const { values } = parsed;

function benchOptions() {
  return {
    help: { type: "boolean", default: false },
    rooms: { type: "string", default: "100,250,500,1000,2000" },
    processes: { type: "string", default: "1" },
    "load-procs": { type: "string", default: "4" },
    "load-cpus": { type: "string" },
    "server-cpus": { type: "string" },
    warm: { type: "string", default: "3" },
    window: { type: "string", default: "10" },
    payload: { type: "string", default: "200" },
    profile: { type: "string" },
    json: { type: "string" },
    "stop-p99": { type: "string" },
    "server-dir": { type: "string" },
  };
}

const SERVER_DIR = path.resolve(values["server-dir"] ?? path.join(HERE, ".."));

function positive(name, text, integer = true) {
  const value = Number(text);
  if (!Number.isFinite(value) || value <= 0 || (integer && !Number.isInteger(value))) {
    console.error(`rooms bench: --${name} must be a positive ${integer ? "whole " : ""}number, not "${text}"`);
    process.exit(2);
  }
  return value;
}

const roomCounts = values.rooms.split(",").map((text) => positive("rooms", text.trim()));
const processCount = positive("processes", values.processes);
if (processCount > 2) {
  console.error("rooms bench: --processes is 1 or 2");
  process.exit(2);
}
const loadProcs = positive("load-procs", values["load-procs"]);
const warmMs = positive("warm", values.warm, false) * 1000;
const windowMs = positive("window", values.window, false) * 1000;
const payloadBytes = positive("payload", values.payload);
const stopP99 = values["stop-p99"] ? positive("stop-p99", values["stop-p99"], false) : Infinity;

for (const option of ["load-cpus", "server-cpus"]) {
  try {
    if (values[option]) {
      execFileSync("taskset", ["-c", values[option], "true"], { stdio: "ignore" });
    }
  } catch {
    console.error(`rooms bench: --${option} "${values[option]}" is not a CPU list taskset accepts on this machine (e.g. 0-3 or 0,2)`);
    process.exit(2);
  }
}

const logDir = mkdtempSync(path.join(os.tmpdir(), "vesko-room-bench-"));

function cpuCount(list) {
  let count = 0;
  for (const part of list.split(",")) {
    const [from, to = from] = part.split("-").map(Number);
    count += to - from + 1;
  }
  return count;
}

function pin(pid, cpus) {
  if (cpus) {
    execFileSync("taskset", ["-a", "-p", "-c", cpus, String(pid)], { stdio: "ignore" });
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

/** CPU seconds a process has used (every thread), from /proc. */
function cpuSeconds(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  return (Number(fields[11]) + Number(fields[12])) / CLOCK_TICKS;
}

function residentMiB(pid) {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  const kib = (name) => Number(status.match(new RegExp(`^${name}:\\s+(\\d+)`, "m"))?.[1] ?? 0);
  return { rss: kib("VmRSS") / 1024, peak: kib("VmHWM") / 1024 };
}

/** The machine's busy CPU time so far, in seconds over all cores. */
function machineBusySeconds() {
  const [, ...fields] = readFileSync("/proc/stat", "utf8").split("\n")[0].trim().split(/\s+/).map(Number);
  const idle = fields[3] + fields[4];
  return (fields.slice(0, 8).reduce((a, b) => a + b, 0) - idle) / CLOCK_TICKS;
}

/**
 * What one small write to a loopback socket and its read cost this machine
 * now, in CPU microseconds: the floor under every relayed frame, which a
 * loaded machine raises several times.
 */
async function socketMicroseconds() {
  const sink = net.createServer((socket) => socket.resume());
  await new Promise((resolve) => sink.listen(0, "127.0.0.1", resolve));
  const sockets = await Promise.all(Array.from({ length: 16 }, () => new Promise((resolve) => {
    const socket = net.connect(sink.address().port, "127.0.0.1", () => resolve(socket));
    socket.setNoDelay(true);
  })));
  const bytes = Buffer.alloc(230, 1);
  const writes = 4000;
  const before = process.cpuUsage();
  for (let i = 0; i < writes;) {
    for (let k = 0; k < 50 && i < writes; ++k, ++i) {
      sockets[i % sockets.length].write(bytes);
    }
    await new Promise((resolve) => setImmediate(resolve));
  }
  await new Promise((resolve) => setTimeout(resolve, 50));
  const cpu = process.cpuUsage(before);
  sockets.forEach((socket) => socket.destroy());
  await new Promise((resolve) => sink.close(resolve));
  return (cpu.user + cpu.system) / writes;
}

/** A probe every 10 ms through bench/echo.js until stop(); its round trips. */
async function startEchoProbe() {
  const echo = fork(path.join(HERE, "echo.js"), { stdio: ["ignore", "inherit", "inherit", "ipc"] });
  const { port } = await new Promise((resolve) => echo.once("message", resolve));
  const socket = await new Promise((resolve) => {
    const s = net.connect(port, "127.0.0.1", () => resolve(s));
    s.setNoDelay(true);
  });
  const samples = [];
  let sentAt;
  let measuring = false;
  socket.on("data", () => {
    if (measuring && sentAt !== undefined) {
      samples.push(performance.now() - sentAt);
    }
    sentAt = undefined;
  });
  const timer = setInterval(() => {
    if (sentAt === undefined) {
      sentAt = performance.now();
      socket.write("p");
    }
  }, 10);
  return {
    measure: () => (measuring = true),
    stop: () => {
      clearInterval(timer);
      socket.destroy();
      echo.kill();
      return Float64Array.from(samples).sort();
    },
  };
}

function startRedis(port) {
  const redis = spawn("redis-server", ["--port", String(port), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"],
    { stdio: ["ignore", "ignore", "inherit"] });
  return new Promise((resolve, reject) => {
    redis.on("error", (e) => reject(new Error(`redis-server: ${e.message}`)));
    const deadline = Date.now() + 10000;
    const poke = () => {
      const socket = net.connect(port, "127.0.0.1", () => {
        socket.end();
        resolve(redis);
      });
      socket.on("error", () => (Date.now() > deadline ? reject(new Error("redis-server did not start")) : setTimeout(poke, 50)));
    };
    poke();
  });
}

function startServer(label, port, redisUrl) {
  const args = [];
  if (values.profile) {
    args.push("--cpu-prof", `--cpu-prof-dir=${path.resolve(values.profile)}`, `--cpu-prof-name=${label}.cpuprofile`);
  }
  args.push(path.join(SERVER_DIR, "bin/start.js"), "--port", String(port));
  if (redisUrl) {
    args.push("--redis", redisUrl);
  }
  const logFile = path.join(logDir, `${label}.log`);
  const child = spawn(process.execPath, args, {
    env: {
      ...process.env,
      VESKO_LIMITS: JSON.stringify({ maxRoomsPerAddress: 1000000, maxUnusedSessionsPerAddress: 1000000 }),
    },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const log = [];
  child.stderr.on("data", (chunk) => log.push(chunk));
  child.on("exit", () => writeFileSync(logFile, Buffer.concat(log)));
  return new Promise((resolve, reject) => {
    let out = "";
    child.on("exit", (code) => reject(new Error(`the server exited (${code}); its log: ${logFile}`)));
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const match = out.match(/room-server listening on (\S+)/);
      if (match) {
        pin(child.pid, values["server-cpus"]);
        resolve({ child, hostPort: match[1], http: `http://${match[1]}`, logFile });
      }
    });
  });
}

function stopProcess(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) {
      resolve();
      return;
    }
    const timer = setTimeout(() => child.kill("SIGKILL"), 10000);
    child.once("exit", () => (clearTimeout(timer), resolve()));
    child.kill("SIGTERM");
  });
}

function percentile(sorted, fraction) {
  if (sorted.length === 0) {
    return NaN;
  }
  return sorted[Math.min(sorted.length - 1, Math.round(fraction * (sorted.length - 1)))];
}

function once(worker, op) {
  return new Promise((resolve, reject) => {
    const onMessage = (message) => {
      if (message.op === op) {
        worker.off("message", onMessage);
        resolve(message);
      } else if (message.op === "failed") {
        worker.off("message", onMessage);
        reject(new Error(message.error));
      }
    };
    worker.on("message", onMessage);
    worker.once("exit", (code) => reject(new Error(`a load process exited (${code})`)));
  });
}

/** Every member holds two connections (session and room), and a server process each end of its share. */
function descriptorProblem(rooms) {
  const limit = Number(process.env.VESKO_BENCH_FD_LIMIT);
  const needed = Math.ceil((rooms * MEMBERS_PER_ROOM * 2) / processCount) + 256;
  return Number.isFinite(limit) && limit > 0 && needed > limit
    ? `a server process would need about ${needed} file descriptors; the limit here is ${limit} (ulimit -n)` : undefined;
}

async function measure(rooms) {
  const problem = descriptorProblem(rooms);
  if (problem) {
    throw new Error(problem);
  }
  const started = [];
  let redis;
  const workers = [];
  let echoProbe;
  try {
    let redisUrl;
    if (processCount === 2) {
      const port = await freePort();
      redis = await startRedis(port);
      redisUrl = `redis://127.0.0.1:${port}`;
    }
    for (let p = 0; p < processCount; ++p) {
      started.push(await startServer(`server-${rooms}-${p}`, await freePort(), redisUrl));
    }
    const servers = started.map(({ http, hostPort }) => ({ http, hostPort }));

    // Whole rooms per load process; with two server processes, rooms are
    // created on each in turn and their members open their sessions on
    // both, so that every room is found and joined across the processes.
    const plans = Array.from({ length: loadProcs }, () => []);
    for (let r = 0; r < rooms; ++r) {
      const home = r % processCount;
      plans[r % loadProcs].push({
        name: `Load${r}`,
        firstIndex: r * MEMBERS_PER_ROOM,
        servers: Array.from({ length: MEMBERS_PER_ROOM }, (_, seat) => (home + seat) % processCount),
      });
    }
    const socketUs = await socketMicroseconds();
    const seatStart = Date.now();
    for (const plan of plans) {
      if (plan.length === 0) {
        continue;
      }
      const worker = fork(path.join(HERE, "load-worker.js"), { serialization: "advanced", stdio: ["ignore", "inherit", "inherit", "ipc"] });
      pin(worker.pid, values["load-cpus"]);
      workers.push(worker);
      worker.send({ op: "seat", servers, rooms: plan, payloadBytes });
    }
    await Promise.all(workers.map((worker) => once(worker, "seated")));
    const seatSeconds = (Date.now() - seatStart) / 1000;

    echoProbe = await startEchoProbe();
    const startAt = Date.now() + 500;
    const done = Promise.all(workers.map((worker) => once(worker, "done")));
    for (const worker of workers) {
      worker.send({ op: "go", startAt, memberCount: rooms * MEMBERS_PER_ROOM, warmMs, windowMs });
    }
    const windowStart = startAt + warmMs;
    await new Promise((resolve) => setTimeout(resolve, windowStart - Date.now()));
    echoProbe.measure();
    const serverCpuBefore = started.map(({ child }) => cpuSeconds(child.pid));
    const busyBefore = machineBusySeconds();
    const wallBefore = Date.now();
    await new Promise((resolve) => setTimeout(resolve, windowMs));
    const wall = (Date.now() - wallBefore) / 1000;
    const serverCores = started.map(({ child }, p) => (cpuSeconds(child.pid) - serverCpuBefore[p]) / wall);
    const memory = started.map(({ child }) => residentMiB(child.pid));
    const busyCores = (machineBusySeconds() - busyBefore) / wall;
    const loadAverage = os.loadavg()[0];
    const echoSamples = echoProbe.stop();
    echoProbe = undefined;
    const results = await done;

    const samples = new Float64Array(results.reduce((n, r) => n + r.samples.length, 0));
    let offset = 0;
    for (const r of results) {
      samples.set(r.samples, offset);
      offset += r.samples.length;
    }
    samples.sort();
    return {
      rooms,
      clients: rooms * MEMBERS_PER_ROOM,
      processes: processCount,
      seatSeconds,
      socketUs,
      actions: results.reduce((n, r) => n + r.sent, 0),
      answered: samples.length,
      lost: results.reduce((n, r) => n + r.lost, 0),
      failed: results.reduce((n, r) => n + r.failed, 0),
      failures: results.flatMap((r) => r.failures).slice(0, 5),
      p50Ms: percentile(samples, 0.5),
      p99Ms: percentile(samples, 0.99),
      maxMs: samples.length ? samples[samples.length - 1] : NaN,
      serverCores,
      // The server's CPU for each action and its answer: two frames read, six written.
      serverUsPerAction: (serverCores.reduce((a, b) => a + b, 0) * 1e6) / (rooms * MEMBERS_PER_ROOM),
      serverRssMiB: memory.map((m) => m.rss),
      serverPeakMiB: memory.map((m) => m.peak),
      loadProcs: workers.length,
      loadCpus: values["load-cpus"] ?? `any of ${os.cpus().length}`,
      loadCores: results.reduce((n, r) => n + r.cpuCores, 0),
      loadAverage,
      machineBusyCores: busyCores,
      // A bare echo process's round trip over the same window: the machine's floor.
      echoP50Ms: percentile(echoSamples, 0.5),
      echoP99Ms: percentile(echoSamples, 0.99),
    };
  } finally {
    echoProbe?.stop();
    for (const worker of workers) {
      if (worker.connected) {
        worker.send({ op: "stop" });
      }
    }
    await Promise.all(workers.map((worker) => stopProcess(worker)));
    await Promise.all(started.map(({ child }) => stopProcess(child)));
    if (redis) {
      await stopProcess(redis);
    }
  }
}

const fixed = (value, digits = 2) => (Number.isFinite(value) ? value.toFixed(digits) : "-");
const joined = (list, digits) => list.map((v) => fixed(v, digits)).join("+");

console.log(`room bench: rooms of ${MEMBERS_PER_ROOM}, one action a second per member, ${payloadBytes}-byte actions, `
  + `${processCount} server process${processCount > 1 ? "es on one Redis" : ""}, ${loadProcs} load processes on CPUs `
  + `${values["load-cpus"] ?? "(not pinned)"}${values["load-cpus"] ? ` (${cpuCount(values["load-cpus"])} cores)` : ""}, `
  + `server ${SERVER_DIR} on CPUs ${values["server-cpus"] ?? "(not pinned)"}, ${warmMs / 1000} s warm-up, ${windowMs / 1000} s measured; `
  + `machine: ${os.cpus().length} cores; logs in ${logDir}`);
console.log("rooms clients  actions  lost failed  p50 ms  p99 ms  max ms  server CPU  CPU us/action  server RSS MiB  load cores  load avg  busy cores  socket us  echo p50/p99 ms  seated s");
const figures = [];
for (const rooms of roomCounts) {
  let step;
  try {
    step = await measure(rooms);
  } catch (e) {
    console.log(`${String(rooms).padStart(5)}  not measured: ${e.message}`);
    figures.push({ rooms, error: e.message });
    continue;
  }
  figures.push(step);
  console.log([
    String(step.rooms).padStart(5), String(step.clients).padStart(7), String(step.actions).padStart(8),
    String(step.lost).padStart(5), String(step.failed).padStart(6), fixed(step.p50Ms).padStart(7),
    fixed(step.p99Ms).padStart(7), fixed(step.maxMs, 1).padStart(7),
    `${step.serverCores.map((c) => `${(c * 100).toFixed(0)}%`).join("+")}`.padStart(11),
    fixed(step.serverUsPerAction, 0).padStart(14),
    `${joined(step.serverRssMiB, 0)} (peak ${joined(step.serverPeakMiB, 0)})`.padStart(15),
    fixed(step.loadCores).padStart(11), fixed(step.loadAverage).padStart(9), fixed(step.machineBusyCores, 1).padStart(11), fixed(step.socketUs, 1).padStart(10),
    `${fixed(step.echoP50Ms)}/${fixed(step.echoP99Ms)}`.padStart(15),
    fixed(step.seatSeconds, 1).padStart(9),
  ].join(" "));
  for (const failure of step.failures) {
    console.log(`      ${failure}`);
  }
  if (!(step.p99Ms <= stopP99) || step.failed > 0) {
    if (Number.isFinite(stopP99)) {
      break;
    }
  }
}
if (values.json) {
  writeFileSync(values.json, `${JSON.stringify({ date: new Date().toISOString(), options: values, figures }, null, 2)}\n`);
}
