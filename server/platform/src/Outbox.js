// Where mail goes: each message an RFC 5322 file in the outbox folder. A
// real relay would implement the same send().
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { randomBytes } from "node:crypto";

export class Outbox {
  constructor(folder) {
    this.folder = folder;
    mkdirSync(folder, { recursive: true });
  }

  send({ to, subject, body, now }) {
    const date = new Date(now).toUTCString().replace("GMT", "+0000");
    const id = `${now}-${randomBytes(6).toString("hex")}`;
    const headerSafe = (s) => String(s).replace(/[\r\n]/g, " ");
    const text = [
      "From: Vesko <no-reply@vesko.invalid>",
      `To: <${headerSafe(to)}>`,
      `Subject: ${headerSafe(subject)}`,
      `Date: ${date}`,
      `Message-ID: <${id}@vesko.invalid>`,
      "MIME-Version: 1.0",
      "Content-Type: text/plain; charset=utf-8",
      "Content-Transfer-Encoding: 8bit",
      "",
      body.replace(/\r?\n/g, "\r\n"),
      "",
    ].join("\r\n");
    writeFileSync(join(this.folder, `${id}.eml`), text);
  }

  // Every message, oldest first: { file, to, subject, body }.
  read() {
    return readdirSync(this.folder)
      .filter((f) => f.endsWith(".eml"))
      .sort()
      .map((file) => {
        const text = readFileSync(join(this.folder, file), "utf8");
        const split = text.indexOf("\r\n\r\n");
        const headers = text.slice(0, split);
        const header = (name) => (headers.match(new RegExp(`^${name}: (.*)$`, "m")) ?? [])[1];
        return { file, to: header("To")?.replace(/^<|>$/g, ""), subject: header("Subject"), body: text.slice(split + 4) };
      });
  }
}
