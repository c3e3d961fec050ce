// The maker's games by name and number, as the client names them.
export const GAMES = { Pindle: 0, Quenby: 1, Ferrow: 2, OrbixApp: 3, Yarlo2: 4, Snickle: 5, Vesko2: 6, Trevane: 8, Brackwen2: 9 };
const BY_NUMBER = Object.fromEntries(Object.entries(GAMES).map(([k, v]) => [v, k]));

// The game's name for a name or a number, or undefined for none.
export function gameName(value) {
  if (typeof value === "string" && Object.hasOwn(GAMES, value)) return value;
  if (typeof value === "string" && /^\d+$/.test(value)) return BY_NUMBER[Number(value)];
  if (typeof value === "number") return BY_NUMBER[value];
  return undefined;
}

export const PLATFORMS = ["Unknown", "Editor", "Android", "iOS", "Windows_Standalone", "MacOS_Standalone", "Linux_Standalone",
  "SkyTV", "Switch", "PS4", "PS5", "XboxSeriesX", "XboxOne"];

export function platformName(value) {
  if (typeof value === "string" && PLATFORMS.includes(value)) return value;
  if (typeof value === "number" && Number.isInteger(value)) return PLATFORMS[value];
  return undefined;
}

export const LOGIN_OPTIONS = ["Unknown", "Email", "Apple", "Facebook", "Google", "RemoteLogin", "Nintendo", "PS4", "PS5", "Xbox"];

export function loginOption(value) {
  if (typeof value === "number" && Number.isInteger(value)) return value;
  if (typeof value === "string") {
    const i = LOGIN_OPTIONS.indexOf(value);
    if (i >= 0) return i;
  }
  return undefined;
}
