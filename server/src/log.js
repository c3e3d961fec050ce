// One line per event on stderr, with a level and a channel, so that a refused
// message or a dropped member shows on the log of whoever runs the server.

const levels = { debug: 10, info: 20, warn: 30, error: 40, silent: 100 };
let threshold = levels[process.env.VESKO_LOG_LEVEL ?? "info"] ?? levels.info;

export function setLogLevel(name) {
  threshold = levels[name] ?? threshold;
}

function write(level, channel, message) {
  if (levels[level] < threshold) {
    return;
  }
  process.stderr.write(`${new Date().toISOString()} ${level.toUpperCase()} [${channel}] ${message}\n`);
}

/** @param {string} channel */
export function logger(channel) {
  return {
    debug: (m) => write("debug", channel, m),
    info: (m) => write("info", channel, m),
    warn: (m) => write("warn", channel, m),
    error: (m) => write("error", channel, m),
  };
}

const UNSAFE = /[\u0000-\u001f\u007f-\u009f\u2028\u2029]/g;

/**
 * Outside text for one log line: at most `max` characters of it, control
 * characters and line separators escaped, so it can neither flood the log
 * nor forge a line.
 */
export function excerpt(value, max = 64) {
  const text = String(value);
  const head = (text.length > max ? text.slice(0, max) : text).replace(UNSAFE, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, "0")}`);
  return text.length > max ? `${head}... (${text.length} characters)` : head;
}
