// Where push notifications go: one JSON line each in the push log. A real
// relay would implement the same send().
import { appendFileSync, existsSync, readFileSync } from "node:fs";

export class PushLog {
  constructor(path) {
    this.path = path;
  }

  send(entry) {
    appendFileSync(this.path, JSON.stringify(entry) + "\n");
  }

  read() {
    if (!existsSync(this.path)) return [];
    return readFileSync(this.path, "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));
  }
}
