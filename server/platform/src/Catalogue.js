// The catalogues of games, avatars and game icons, the title data and their
// pictures, read from the content folder and served with links on the
// service's own address.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

export class Catalogue {
  constructor(folder) {
    this.folder = folder;
    const source = JSON.parse(readFileSync(join(folder, "catalogue.json"), "utf8"));
    this.source = source;
    this.avatarIds = new Set(source.avatars.map((a) => a.Id));
    this.pictureFolders = [join(folder, "rendered"), join(folder, "pictures")];
  }

  documents(baseUrl) {
    const link = (picture) => `${baseUrl}/catalogue/pictures/${picture}`;
    return {
      "AllGames/AllGames.json": {
        hubGames: this.source.games.map(({ thumbnail, ...g }) => ({ ...g, videoUrl: link(thumbnail) })),
      },
      "Avatars/Avatars.json": {
        avatars: this.source.avatars.map(({ picture, ...a }) => ({ ...a, URL: link(picture) })),
      },
      "GameIcons/GameIcons.json": {
        gameIcons: this.source.gameIcons.map(({ picture, ...i }) => ({ ...i, url: link(picture) })),
      },
    };
  }

  title(game) {
    return this.source.titles[game];
  }

  // The path of a picture, or null; names are plain file names only.
  picture(name) {
    if (!/^[A-Za-z0-9_-]+\.(svg|png)$/.test(name)) return null;
    for (const f of this.pictureFolders) {
      const p = join(f, name);
      if (existsSync(p)) return p;
    }
    return null;
  }
}
