// One load process of the room bench (started by rooms.js over IPC): it
// seats its share of the rooms, then every member sends one action a second
// at its own phase to its room, the next seat round the room answers it to
// the sender alone, and the sender times the round trip.
//
// Messages from the driver: {op: "seat", servers, rooms, payloadBytes},
// {op: "go", startAt, phaseOf, warmMs, windowMs}, {op: "stop"}.
// Replies: {op: "seated"} or {op: "failed", error}, then {op: "done", ...}.

import { performance } from "node:perf_hooks";

import { Member } from "./member.js";

export const ACTION_CODE = 0;
// The next seat's answer; not a code the game uses.
export const ANSWER_CODE = 150;
const MEMBERS_PER_ROOM = 6;
const SEATING_AT_ONCE = 24;
const DRAIN_MS = 2000;

/** A move as a seat replicates it, numbered so that every action is unique. */
function actionPayload(actorNumber, sequence, size) {
  const text = JSON.stringify({
    $type: "ActionMove",
    ActionId: (actorNumber << 24) | (sequence & 0xffffff),
    PlayerId: `3f2a9c4e-seat-${actorNumber}`,
    Target: { X: 7 + (sequence % 9), Y: 12 },
  });
  const bytes = Buffer.alloc(Math.max(size, Buffer.byteLength(text)), 0x20);
  bytes.write(text);
  return bytes;
}

/** Members of every room, each with its traffic. */
const members = [];
let payloadBytes = 200;

function onEvent(member, message) {
  if (message.code === ACTION_CODE) {
    // The next seat round the room answers, so each action has one answer.
    if (member.actorNumber === (message.senderActorNumber % MEMBERS_PER_ROOM) + 1) {
      member.sendEvent(ANSWER_CODE, message.data, [message.senderActorNumber]);
    }
  } else if (message.code === ANSWER_CODE && member.pending && member.pending.equals(message.data)) {
    if (member.counted) {
      member.samples.push(performance.now() - member.sentAt);
    }
    member.pending = undefined;
  }
}

async function seatRoom(servers, room) {
  const roomMembers = room.servers.map((server, seat) => new Member(servers[server], `${room.name}-${seat}`, onEvent));
  const [creator, ...joiners] = roomMembers;
  await creator.connect();
  await creator.enter("createRoom", { name: room.name, options: { maxPlayers: MEMBERS_PER_ROOM } });
  await Promise.all(joiners.map(async (joiner) => {
    await joiner.connect();
    await joiner.enter("joinRoom", { name: room.name });
  }));
  for (const member of roomMembers) {
    Object.assign(member, { index: room.firstIndex + roomMembers.indexOf(member), sequence: 0, sent: 0, lost: 0, samples: [] });
    members.push(member);
  }
}

async function seat({ servers, rooms, payloadBytes: size }) {
  payloadBytes = size;
  let next = 0;
  const lane = async () => {
    while (next < rooms.length) {
      await seatRoom(servers, rooms[next++]);
    }
  };
  await Promise.all(Array.from({ length: Math.min(SEATING_AT_ONCE, rooms.length) }, lane));
}

function go({ startAt, memberCount, warmMs, windowMs }) {
  const countFrom = startAt + warmMs;
  const until = countFrom + windowMs;
  const cpuBefore = process.cpuUsage();
  const wallBefore = Date.now();
  for (const member of members) {
    let at = startAt + (1000 * member.index) / memberCount;
    const tick = () => {
      const now = Date.now();
      if (now >= until) {
        return;
      }
      const counted = now >= countFrom;
      if (member.pending && member.counted) {
        member.lost++;
      }
      member.pending = actionPayload(member.actorNumber, ++member.sequence, payloadBytes);
      member.counted = counted;
      member.sentAt = performance.now();
      member.sendEvent(ACTION_CODE, member.pending);
      if (counted) {
        member.sent++;
      }
      at += 1000;
      setTimeout(tick, Math.max(0, at - Date.now()));
    };
    setTimeout(tick, Math.max(0, at - Date.now()));
  }
  // After the window, the last actions' answers may still be on their way:
  // report once none is outstanding, or after DRAIN_MS.
  const report = () => {
    const outstanding = members.some((member) => member.pending && member.counted && !member.failure);
    if (outstanding && Date.now() < until + DRAIN_MS) {
      setTimeout(report, 20);
      return;
    }
    const cpu = process.cpuUsage(cpuBefore);
    const seconds = (Date.now() - wallBefore) / 1000;
    let sent = 0;
    let lost = 0;
    const failures = [];
    const samples = [];
    for (const member of members) {
      sent += member.sent;
      lost += member.lost + (member.pending && member.counted ? 1 : 0);
      if (member.failure) {
        failures.push(`${member.userId}: ${member.failure}`);
      }
      for (const sample of member.samples) {
        samples.push(sample);
      }
    }
    process.send({ op: "done", sent, lost, failures: failures.slice(0, 5), failed: failures.length, samples,
      cpuCores: (cpu.user + cpu.system) / 1e6 / seconds });
  };
  setTimeout(report, until + 20 - Date.now());
}

process.on("message", (message) => {
  if (message.op === "seat") {
    seat(message).then(() => process.send({ op: "seated" }), (e) => process.send({ op: "failed", error: e.message }));
  } else if (message.op === "go") {
    go(message);
  } else if (message.op === "stop") {
    for (const member of members) {
      member.close();
    }
    setTimeout(() => process.exit(0), 200);
  }
});
process.on("disconnect", () => process.exit(0));
