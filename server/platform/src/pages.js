// The small pages the mailed links open: verify an address, choose a new password.
import express from "express";

const page = (title, body) => `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>${title}</title>
<meta name="viewport" content="width=device-width"></head><body><h1>${title}</h1>${body}</body></html>`;

export function pages(app, { linkContext, openLink, useVerifyLink, useResetLink }) {
  app.get("/account/verify", async (req, res) => {
    const ok = await useVerifyLink(await linkContext(), req.query.key);
    res.status(ok ? 200 : 410).type("html").send(ok
      ? page("E-mail address verified", "<p>Your address is verified. You can go back to the game.</p>")
      : page("Link not valid", "<p>This link has been used or has expired.</p>"));
  });

  app.get("/account/reset", async (req, res) => {
    const key = req.query.key;
    const row = await openLink(await linkContext(), "reset", key);
    if (!row) return res.status(410).type("html").send(page("Link not valid", "<p>This link has been used or has expired.</p>"));
    res.type("html").send(page("Choose a new password", `<form method="post" action="/account/reset">
<input type="hidden" name="key" value="${String(key).replace(/[^0-9a-f]/g, "")}">
<label>New password (6-128 characters) <input type="password" name="password" minlength="6" maxlength="128" required></label>
<button type="submit">Set password</button></form>`));
  });

  app.post("/account/reset", express.urlencoded({ extended: false, limit: 4096 }), async (req, res) => {
    const outcome = await useResetLink(await linkContext(), req.body?.key, req.body?.password);
    if (outcome === "done") return res.type("html").send(page("Password changed", "<p>Sign in with your new password.</p>"));
    if (outcome === "password") return res.status(400).type("html").send(page("Password not accepted", "<p>Choose 6 to 128 characters.</p>"));
    res.status(410).type("html").send(page("Link not valid", "<p>This link has been used or has expired.</p>"));
  });
}
