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

/**
 * Log lines of one kind that a client can cause as often as it likes: the
 * first `full` of them are written whole, then at most one line a second
 * gives how many more there were. `total` counts every one.
 */
export class SummaryLog {
  /**
   * @param {ReturnType<typeof logger>} log
   * @param {string} what the kind, for the summary line ("malformed frames")
   * @param {number} [full]
   */
  constructor(log, what, full = 5) {
    this.log = log;
    this.what = what;
    this.full = full;
    this.total = 0;
    this.unwritten = 0;
    this.timer = undefined;
  }

  /** @param {string} message */
  warn(message) {
    this.total++;
    if (this.total <= this.full) {
      this.log.warn(`${message} (${this.total} ${this.what} so far)`);
      return;
    }
    this.unwritten++;
    if (this.timer === undefined) {
      this.timer = setTimeout(() => this._flush(), 1000);
      this.timer.unref?.();
    }
  }

  _flush() {
    this.timer = undefined;
    if (this.unwritten > 0) {
      this.log.warn(`${this.unwritten} more ${this.what} in the last second (${this.total} so far)`);
      this.unwritten = 0;
    }
  }
}
