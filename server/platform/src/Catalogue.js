// The catalogues of games, avatars and game icons, the title data and their
// pictures, read from the content folder and served with links on the
// service's own address. A picture is drawn as SVG in the content folder;
// the content build renders each to PNG in a folder of its own (the
// renderings folder), and a link names the rendering where there is one.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

export class Catalogue {
  constructor(folder, renderingsFolder) {
    this.folder = folder;
    this.renderingsFolder = renderingsFolder;
    const source = JSON.parse(readFileSync(join(folder, "catalogue.json"), "utf8"));
    this.source = source;
    this.avatarIds = new Set(source.avatars.map((a) => a.Id));
    this.pictureFolders = [renderingsFolder, join(folder, "pictures")].filter(Boolean);
  }

  documents(baseUrl) {
    const link = (picture) => `${baseUrl}/catalogue/pictures/${this.served(picture)}`;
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

  // The name a picture is served under: its rendering's when there is one.
  served(picture) {
    const png = picture.replace(/\.svg$/, ".png");
    if (this.renderingsFolder && png !== picture && existsSync(join(this.renderingsFolder, png))) return png;
    return picture;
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
