// The server clock every member of a room shares: seconds since the Unix
// epoch as a double, taken from a monotonic source anchored once at start-up
// so that it never steps backwards within a process. Processes on machines
// kept in time by NTP agree to within milliseconds.

import { performance } from "node:perf_hooks";

const origin = performance.timeOrigin;

/** @returns {number} seconds */
export function serverTime() {
  return (origin + performance.now()) / 1000;
}
