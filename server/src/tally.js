// Counts of things held per key (an address, a user id, a session), for the
// limits on what one client may hold at once. A key whose count falls to
// zero is forgotten.

export class Tally {
  constructor() {
    /** @type {Map<string, number>} */
    this.counts = new Map();
  }

  count(key) {
    return this.counts.get(key) ?? 0;
  }

  add(key) {
    this.counts.set(key, this.count(key) + 1);
  }

  remove(key) {
    const left = this.count(key) - 1;
    if (left > 0) {
      this.counts.set(key, left);
    } else {
      this.counts.delete(key);
    }
  }
}

/**
 * One hold on a key of each of some tallies, taken at once and given back
 * at most once.
 */
export class Hold {
  /** @param {Array<[Tally, string | undefined]>} entries entries without a key are skipped */
  constructor(entries) {
    this.entries = entries.filter(([, key]) => key !== undefined && key !== "");
    /** Set once something else (a room) gives the hold back. */
    this.taken = false;
    for (const [tally, key] of this.entries) {
      tally.add(key);
    }
  }

  release() {
    for (const [tally, key] of this.entries) {
      tally.remove(key);
    }
    this.entries = [];
  }
}
