// Settings shared by the property tests: a few hundred runs per property in
// the suite; VESKO_PROPERTY_RUNS asks for more (or fewer), and
// VESKO_PROPERTY_SEED replays the seed a failure printed.

import fc from "fast-check";

const runs = Number.parseInt(process.env.VESKO_PROPERTY_RUNS ?? "", 10);
const seed = Number.parseInt(process.env.VESKO_PROPERTY_SEED ?? "", 10);

/** A failure's report, cut short: counterexamples may hold megabytes of text. */
function reporter(details) {
  if (details.failed) {
    const cause = details.errorInstance instanceof Error ? details.errorInstance.message : String(details.errorInstance);
    const text = `${fc.defaultReportMessage(details) ?? "property failed"}\nGot: ${cause}`;
    throw new Error(text.length > 4000 ? `${text.slice(0, 4000)}... (${text.length} characters)` : text);
  }
}

/** Parameters for fc.assert: `share` scales the run count for costlier properties. */
export function params(share = 1) {
  const numRuns = Math.max(1, Math.round((Number.isFinite(runs) && runs > 0 ? runs : 300) * share));
  return Number.isFinite(seed) ? { numRuns, seed, reporter } : { numRuns, reporter };
}

/** Fails when a run left anything on the shared prototypes. */
export function assertNoPollution() {
  for (const proto of [Object.prototype, Array.prototype, Map.prototype]) {
    const names = Object.getOwnPropertyNames(proto);
    const added = names.filter((name) => !pristine.get(proto).has(name));
    if (added.length > 0) {
      throw new Error(`prototype gained ${added.join(", ")}`);
    }
  }
}

const pristine = new Map([Object.prototype, Array.prototype, Map.prototype]
  .map((proto) => [proto, new Set(Object.getOwnPropertyNames(proto))]));

export { fc };
