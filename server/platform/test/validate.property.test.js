// Properties of the input checks: whatever arrives, a member is either
// accepted in its documented form or refused with InvalidArguments, and the
// service answers every such call with a hub reply, never a failure.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";

import * as v from "../src/validate.js";
import { HubFailure } from "../src/errors.js";
import { LIMITS } from "../src/limits.js";
import { Service, verifiedPlayer } from "./support/service.js";

const CONTROL = /[\u0000-\u001f\u007f-\u009f\u2028\u2029]/;
const anyValue = fc.oneof(fc.string({ unit: "binary", maxLength: 80 }), fc.jsonValue({ maxDepth: 3 }), fc.constant(undefined));

function outcome(fn) {
  try {
    return { value: fn() };
  } catch (e) {
    assert.ok(e instanceof HubFailure, `not a hub failure: ${e}`);
    assert.equal(e.code, 1);
    return { refused: true };
  }
}

test("a display name is trimmed, 1-32 characters and free of control characters, or refused", () => {
  fc.assert(fc.property(anyValue, (x) => {
    const r = outcome(() => v.displayName({ DisplayName: x }, "DisplayName"));
    if (r.refused) {
      const ok = typeof x === "string" && x.trim().length > 0 && [...x.trim()].length <= 32 && !CONTROL.test(x) && [...x].length <= 256;
      assert.equal(ok, false, JSON.stringify(x));
      return;
    }
    assert.equal(r.value, x.trim());
    assert.ok([...r.value].length >= 1 && [...r.value].length <= 32 && !CONTROL.test(r.value));
  }), { numRuns: 500 });
});

test("a text member is accepted exactly when it is a string within its length", () => {
  fc.assert(fc.property(anyValue, fc.integer({ min: 0, max: 60 }), (x, max) => {
    const r = outcome(() => v.text({ M: x }, "M", { max }));
    const ok = typeof x === "string" && [...x].length <= max && !CONTROL.test(x);
    assert.equal(!r.refused, ok, JSON.stringify([x, max]));
  }), { numRuns: 500 });
});

test("an e-mail address comes back lower case within 254 characters, or is refused", () => {
  const address = fc.oneof(fc.emailAddress(), fc.string({ maxLength: 300 }), anyValue);
  fc.assert(fc.property(address, (x) => {
    const r = outcome(() => v.email({ Email: x }, "Email"));
    if (r.refused) return;
    assert.equal(typeof x, "string");
    assert.equal(r.value, x.trim().toLowerCase());
    assert.ok(r.value.length <= LIMITS.email && r.value.includes("@"));
  }), { numRuns: 500 });
});

test("an id list holds at most 100 non-empty ids of at most 64 characters, or is refused", () => {
  const list = fc.oneof(fc.array(fc.string({ maxLength: 70 }), { maxLength: 110 }), anyValue);
  fc.assert(fc.property(list, (x) => {
    const r = outcome(() => v.idList({ L: x }, "L"));
    const ok = Array.isArray(x) && x.length <= 100 && x.every((s) => typeof s === "string" && s.length >= 1 && s.length <= 64 && !CONTROL.test(s));
    assert.equal(!r.refused, ok);
  }), { numRuns: 500 });
});

test("the depth of a value is that of its deepest container", () => {
  const depth = (x) => (x === null || typeof x !== "object" ? 0 : 1 + Math.max(0, ...Object.values(x).map(depth)));
  fc.assert(fc.property(fc.jsonValue({ maxDepth: 8 }), (x) => {
    assert.equal(v.depthOf(x, 100), depth(x));
  }), { numRuns: 300 });
});

let service;
let player;
before(async () => {
  service = await Service.start();
  player = await verifiedPlayer(service, "prop@example.org", "Prop");
});
after(async () => {
  await service.stop();
});

test("the service answers arbitrary members with a hub reply and keeps a valid profile", async () => {
  const members = fc.record({
    DisplayName: anyValue, Avatar: anyValue, PushNotificationsOptIn: anyValue, PushNotificationToken: anyValue, InitialUpdate: anyValue,
  }, { requiredKeys: [] });
  await fc.assert(fc.asyncProperty(members, fc.constantFrom("UpdateProfile", "CreateNewGroup", "EnterFriendCode", "MarkFriendDataAsSeen"),
    async (m, name) => {
      const r = await service.call(name, { ...JSON.parse(JSON.stringify(m)), GroupName: m.DisplayName, FriendCode: m.Avatar, RequestIds: m.Avatar, Token: player.token });
      assert.ok(r.Status === "OK" || (r.Status === "Error" && [1, 17].includes(r.HubErrorCode)), JSON.stringify(r));
      const profile = (await service.call("LoginWithToken", { Token: player.token })).PlayerProfile.PublicProfile;
      assert.ok(profile.DisplayName.length >= 1 && [...profile.DisplayName].length <= 32 && !CONTROL.test(profile.DisplayName));
    }), { numRuns: 60 });
});
