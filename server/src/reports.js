// Player reports. A member of a room may report another member of it: the
// report is taken only when both users are or were members of that room, the
// reporter is not the reported user and the reporter is within its rate.
// Taken reports are appended as JSON lines to reports.jsonl in the data
// folder, or pushed to the Redis list "vesko:reports" when Redis is
// configured (with Redis, room memberships are kept there as well, so that
// a session on one process can report members of a room on another).

import { appendFile, mkdir } from "node:fs/promises";
import path from "node:path";

import { Redis } from "ioredis";

import { Limits } from "./limits.js";
import { logger } from "./log.js";

const log = logger("reports");

export const REPORTS_FILE = "reports.jsonl";
export const REPORTS_LIST = "vesko:reports";
const MEMBERS_PREFIX = "vesko:members:";
const MINUTE_MS = 60 * 1000;

const membersKey = (scope, roomName) => `${scope.appId}\u0000${scope.gameVersion}\u0000${roomName}`;

/** Memberships and reports in this process's memory and the data folder. */
export class FileReports {
  constructor(dataDir) {
    this.dataDir = dataDir;
    /** @type {Map<string, {users: Set<string>, at: number}>} insertion order is age order */
    this.rooms = new Map();
  }

  async recordMember(scope, roomName, userId) {
    const key = membersKey(scope, roomName);
    const room = this.rooms.get(key) ?? { users: new Set(), at: 0 };
    this.rooms.delete(key);
    room.users.add(userId);
    room.at = Date.now();
    this.rooms.set(key, room);
    while (this.rooms.size > Limits.maxRememberedRooms) {
      this.rooms.delete(this.rooms.keys().next().value);
    }
  }

  async members(scope, roomName) {
    const room = this.rooms.get(membersKey(scope, roomName));
    if (!room || Date.now() - room.at > Limits.reportMembershipMs) {
      return new Set();
    }
    return room.users;
  }

  async store(record) {
    await mkdir(this.dataDir, { recursive: true });
    await appendFile(path.join(this.dataDir, REPORTS_FILE), `${JSON.stringify(record)}\n`, "utf8");
  }

  async shutdown() {}
}

/** Memberships as Redis sets that expire, reports on a Redis list. */
export class RedisReports {
  constructor(url) {
    this.redis = new Redis(url, { lazyConnect: false, maxRetriesPerRequest: 2 });
    this.redis.on("error", () => {});
  }

  async recordMember(scope, roomName, userId) {
    const key = MEMBERS_PREFIX + membersKey(scope, roomName);
    await this.redis.multi().sadd(key, userId).pexpire(key, Limits.reportMembershipMs).exec();
  }

  async members(scope, roomName) {
    return new Set(await this.redis.smembers(MEMBERS_PREFIX + membersKey(scope, roomName)));
  }

  async store(record) {
    await this.redis.rpush(REPORTS_LIST, JSON.stringify(record));
  }

  async shutdown() {
    await this.redis.quit().catch(() => {});
  }
}

/** Each reporter's report times of the last minute. */
export class ReportRate {
  constructor() {
    /** @type {Map<string, number[]>} */
    this.times = new Map();
  }

  /** True when the reporter may send one more now (and counts it). */
  admit(reporter, now = Date.now()) {
    const recent = (this.times.get(reporter) ?? []).filter((t) => now - t < MINUTE_MS);
    if (recent.length >= Limits.maxReportsPerMinute) {
      this.times.set(reporter, recent);
      return false;
    }
    recent.push(now);
    this.times.set(reporter, recent);
    // Reporters without a report in the last minute are forgotten.
    if (this.times.size > 1000) {
      for (const [user, list] of this.times) {
        if (list.every((t) => now - t >= MINUTE_MS)) {
          this.times.delete(user);
        }
      }
    }
    return true;
  }
}

/**
 * Checks and stores one report; resolves to {accepted: true} or
 * {accepted: false, reason}.
 * @param {{store: FileReports | RedisReports, rate: ReportRate}} reports
 * @param {{appId: string, gameVersion: string}} scope the reporter's session
 * @param {string} sessionUserId the reporter's user id as its session knows it
 * @param {{reporterUserId: string, reportedUserId: string, roomName: string, version: string, time: number}} report
 */
export async function submitReport(reports, scope, sessionUserId, report) {
  const refuse = (reason) => {
    log.info(`report by ${sessionUserId} on ${report.reportedUserId} in ${report.roomName} refused: ${reason}`);
    return { accepted: false, reason };
  };
  if (report.reporterUserId !== sessionUserId) {
    return refuse("the reporter is not this session's user");
  }
  if (!reports.rate.admit(sessionUserId)) {
    return refuse(`more than ${Limits.maxReportsPerMinute} reports in a minute`);
  }
  if (report.reportedUserId === sessionUserId) {
    return refuse("a player cannot report themselves");
  }
  const members = await reports.store.members(scope, report.roomName);
  if (!members.has(sessionUserId) || !members.has(report.reportedUserId)) {
    return refuse(`both users must be or have been members of room ${report.roomName}`);
  }
  const record = {
    receivedAt: new Date().toISOString(),
    time: report.time,
    appId: scope.appId,
    gameVersion: scope.gameVersion,
    roomName: report.roomName,
    version: report.version,
    reporterUserId: sessionUserId,
    reportedUserId: report.reportedUserId,
  };
  try {
    await reports.store.store(record);
  } catch (e) {
    log.warn(`report by ${sessionUserId} could not be stored: ${e.message}`);
    return { accepted: false, reason: "the report could not be stored" };
  }
  log.info(`report by ${sessionUserId} on ${report.reportedUserId} in ${report.roomName} stored`);
  return { accepted: true };
}
