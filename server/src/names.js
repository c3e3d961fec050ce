// Room names, unique within one application id and game version across
// every server process. A name is claimed atomically before its room is
// created and points at the room's id; the claim is a lease the room renews
// while it lives, so the name of a room whose process died frees itself.

import { Redis } from "ioredis";

export const LEASE_MS = 30000;
export const RENEW_MS = 10000;

/**
 * @param {{appId: string, gameVersion: string}} scope
 * @param {string} name
 */
export function scopedKey(scope, name) {
  return ["vesko:room", scope.appId, scope.gameVersion, name].map(encodeURIComponent).join(":");
}

/** One process: a map with expiry times. */
export class MemoryNames {
  constructor() {
    /** @type {Map<string, {owner: string, expiresAt: number}>} */
    this.entries = new Map();
  }

  _live(key) {
    const entry = this.entries.get(key);
    if (entry && entry.expiresAt <= Date.now()) {
      this.entries.delete(key);
      return undefined;
    }
    return entry;
  }

  async claim(key, owner) {
    if (this._live(key)) {
      return false;
    }
    this.entries.set(key, { owner, expiresAt: Date.now() + LEASE_MS });
    return true;
  }

  async renew(key, owner) {
    const entry = this._live(key);
    if (entry?.owner === owner) {
      entry.expiresAt = Date.now() + LEASE_MS;
    }
  }

  async release(key, owner) {
    if (this._live(key)?.owner === owner) {
      this.entries.delete(key);
    }
  }

  /** @returns {Promise<string|undefined>} the claim: the room id and the time it was made */
  async lookup(key) {
    return this._live(key)?.owner;
  }

  /** @returns {Promise<(string|undefined)[]>} */
  async lookupMany(keys) {
    return keys.map((key) => this._live(key)?.owner);
  }

  async shutdown() {}
}

const RENEW_SCRIPT = "if redis.call('get', KEYS[1]) == ARGV[1] then return redis.call('pexpire', KEYS[1], ARGV[2]) end return 0";
const RELEASE_SCRIPT = "if redis.call('get', KEYS[1]) == ARGV[1] then return redis.call('del', KEYS[1]) end return 0";

/** Several processes: keys with an expiry on the shared Redis. */
export class RedisNames {
  /** @param {string} url */
  constructor(url) {
    this.redis = new Redis(url, { lazyConnect: false, maxRetriesPerRequest: 2 });
    this.redis.on("error", () => {});
  }

  async claim(key, owner) {
    return (await this.redis.set(key, owner, "PX", LEASE_MS, "NX")) === "OK";
  }

  async renew(key, owner) {
    await this.redis.eval(RENEW_SCRIPT, 1, key, owner, String(LEASE_MS));
  }

  async release(key, owner) {
    await this.redis.eval(RELEASE_SCRIPT, 1, key, owner);
  }

  async lookup(key) {
    return (await this.redis.get(key)) ?? undefined;
  }

  async lookupMany(keys) {
    return keys.length === 0 ? [] : (await this.redis.mget(...keys)).map((claim) => claim ?? undefined);
  }

  async shutdown() {
    await this.redis.quit().catch(() => {});
  }
}
