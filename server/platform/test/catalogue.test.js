// The catalogues, their pictures and the title data, with links on the service's own address.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";

import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { Service } from "./support/service.js";

let service;
before(async () => {
  service = await Service.start({ mode: "production" });
});
after(async () => {
  await service.stop();
});

test("the three catalogues link pictures the service serves", async () => {
  const avatars = (await service.request("GET", "/catalogue/Avatars/Avatars.json")).body.avatars;
  assert.ok(avatars.length >= 4);
  assert.match(avatars[0].Id, /^Vesko2/);
  const games = (await service.request("GET", "/catalogue/AllGames/AllGames.json")).body.hubGames;
  assert.ok(games.some((g) => g.gameIdentifier === "Vesko"));
  const icons = (await service.request("GET", "/catalogue/GameIcons/GameIcons.json")).body.gameIcons;
  assert.ok(icons.some((i) => i.game === "Vesko2"));
  for (const url of [avatars[0].URL, games[0].videoUrl, icons[0].url]) {
    assert.ok(url.startsWith(`${service.url}/catalogue/pictures/`), url);
    const picture = await service.request("GET", new URL(url).pathname);
    assert.equal(picture.status, 200);
    assert.match(picture.headers["content-type"], /^image\/svg\+xml/);
    assert.match(picture.text, /^<svg /);
  }
  const title = await service.request("GET", "/title/Vesko2");
  assert.equal(title.status, 200);
  assert.equal(typeof title.body, "object");
  for (const path of ["/title/Nope", "/catalogue/pictures/..%2Fcatalogue.json", "/catalogue/pictures/x.exe", "/catalogue/Other/Other.json"]) {
    assert.equal((await service.request("GET", path)).status, 404, path);
  }
});

test("a catalogue avatar is accepted as the profile's; production mode has no hooks and no stand-in", async () => {
  assert.equal((await service.request("GET", "/test/outbox")).status, 404);
  assert.equal((await service.request("POST", "/stand-in/identity", { provider: 2, subject: "x" })).status, 404);
  const r = await service.call("PlayerContinuesWithProvider", { PlayerContinuesWithProviderArgs: { LoginProviderOption: "Email",
    ContinueWithEmailArgs: { Email: "av@example.org", Password: "avatar pass", Trace: "CreateAccount" } } });
  const avatars = (await service.request("GET", "/catalogue/Avatars/Avatars.json")).body.avatars;
  assert.equal((await service.call("UpdateProfile", { Token: r.Token, Avatar: avatars[1].Id })).Status, "OK");
  assert.equal((await service.call("LoginWithToken", { Token: r.Token })).PlayerProfile.PublicProfile.Avatar, avatars[1].Id);
  const apple = await service.call("PlayerContinuesWithProvider", { PlayerContinuesWithProviderArgs: { LoginProviderOption: 2,
    ContinueWithAppleArgs: { AppleIdentityToken: "a.b.c", Nonce: "n" } } });
  assert.equal(apple.HubErrorCode, 27, "no verifier for the real provider");
});

test("a picture with a rendering is linked and served as its PNG, the others as their SVG", async () => {
  const renderings = mkdtempSync(join(tmpdir(), "vesko-renderings-"));
  const png = Buffer.from("89504e470d0a1a0a0000000d49484452", "hex");
  writeFileSync(join(renderings, "Vesko2Detective.png"), png);
  const rendered = await Service.start({ mode: "production", pictures: renderings });
  try {
    const avatars = (await rendered.request("GET", "/catalogue/Avatars/Avatars.json")).body.avatars;
    const detective = avatars.find((a) => a.Id === "Vesko2Detective");
    assert.ok(detective.URL.endsWith("/catalogue/pictures/Vesko2Detective.png"), detective.URL);
    const picture = await rendered.request("GET", new URL(detective.URL).pathname);
    assert.equal(picture.status, 200);
    assert.match(picture.headers["content-type"], /^image\/png/);
    const other = avatars.find((a) => a.Id !== "Vesko2Detective");
    assert.ok(other.URL.endsWith(".svg"), other.URL);
    assert.equal((await rendered.request("GET", "/catalogue/pictures/Vesko2Candle.png")).status, 404);
  } finally {
    await rendered.stop();
    rmSync(renderings, { recursive: true, force: true });
  }
});
