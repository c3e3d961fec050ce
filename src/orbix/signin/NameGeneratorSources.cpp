/*
 * Supplies the word lists for generated names: a base class owns one list of adjectives and one of
 * nouns, and each derived class does no more than fill both in its constructor. The first source
 * has a business and money vocabulary that shares no word with the others. The other four draw on
 * one common stock of moods, colours, animals and things, each taking a different stretch of it,
 * so the same word can turn up in several of them. Words are capitalised and plain ASCII without
 * spaces, so an adjective and a noun can be joined directly and still be told apart.
 */
#include "orbix/signin/NameGeneratorSources.h"

#include <utility>

namespace Qzt::Hub {

// Both lists are taken by value and moved into the members, so a caller that passes temporaries,
// as the derived constructors do, pays for no second copy of the strings. The order of the
// arguments is the only thing that tells the lists apart: both have the same type, so swapping
// them would compile and put nouns where adjectives belong. Nothing is sorted, filtered or checked
// here; an empty list stays empty and a repeated word stays repeated, so the contents are up to
// each derived class.
NameGeneratorSource::NameGeneratorSource(std::vector<std::string> adjectives, std::vector<std::string> nouns)
    : m_Adjectives(std::move(adjectives)), m_Nouns(std::move(nouns)) {}

// Holds 80 adjectives and 80 nouns, which makes 80 x 80 = 6,400 different pairs when one word is
// taken from each. The words are short: at most 7 letters for an adjective (Careful, Elegant,
// Serious) and 6 for a noun, so a joined pair has at most 13 letters, as in CarefulTycoon, and at
// least 6, as in BigCat. A longer word would raise that bound for whatever shows or stores the
// name. The lists are in no alphabetical order, so look through the whole list before adding a
// word. CEO and VIP are the two entries in full capitals.
QuenbyNameGeneratorSource::QuenbyNameGeneratorSource()
    : NameGeneratorSource(
          {
              "Alert",  "Smart",  "Happy", "Big",    "Elite",  "Brainy",  "Brave",  "Busy",    "Calm",   "Careful",
              "Classy", "Clever", "Fine",  "Cool",   "Dapper", "Elegant", "Fancy",  "Fast",    "Crafty", "Noble",
              "Good",   "Great",  "Wise",  "Mean",   "Nice",   "Proud",   "Quiet",  "Serious", "Silent", "Slow",
              "Super",  "Ultra",  "Prime", "Flush",  "Mega",   "Epic",    "Grand",  "Regal",   "Swell",  "Sharp",
              "Rare",   "Solid",  "Risky", "Loaded", "Minted", "Rich",    "Top",    "Nifty",   "Neat",   "Keen",
              "Canny",  "Lavish", "Lucky", "Bright", "Adept",  "Quick",   "Shrewd", "Slick",   "Ace",    "Deft",
              "Smooth", "Foxy",   "Wily",  "Dream",  "First",  "Main",    "Max",    "Extra",   "Wild",   "Best",
              "Apex",   "Acme",   "Peak",  "Tricky", "Cagey",  "Strict",  "Firm",   "Vital",   "Lofty",  "Royal",
          },
          {
              "Tycoon", "Mogul",  "Player", "Money",  "Coin",  "Paper",  "Deeds",  "Buyer",  "Trader", "Cat",
              "Bear",   "Bull",   "Boss",   "Lord",   "Exec",  "Tax",    "Moolah", "Chief",  "Owner",  "CEO",
              "Mayor",  "Judge",  "Chair",  "Guru",   "Czar",  "Pro",    "Brass",  "Bigwig", "Skip",   "Cap",
              "Pilot",  "VIP",    "Star",   "Idol",   "Nabob", "Rex",    "Lion",   "Dealer", "Broker", "Seller",
              "Banker", "Vendor", "Hawk",   "Agent",  "Clerk", "Baron",  "Suit",   "Wheel",  "Bills",  "Cash",
              "Roll",   "Bucks",  "Gold",   "Silver", "Dough", "Green",  "Loot",   "Credit", "Stake",  "Angel",
              "Kitty",  "Stock",  "Chips",  "Check",  "Lucre", "Profit", "Loan",   "Prize",  "Spoils", "Haul",
              "Bonds",  "Pot",    "Mint",   "Perk",   "Hoard", "Clover", "Crown",  "Dice",   "Bonus",  "Card",
          }) {}

// Holds 142 adjectives and 166 nouns, so 142 x 166 = 23,572 pairs. Each list runs roughly from A
// to Z and then starts a second, shorter run: the adjectives again at Bashful, the nouns again at
// Alpaca. A word missing from the first run may therefore stand in the second, and both need a
// look before one is added. Mind the comma after each word: C++ joins neighbouring literals, so
// without it "Amber" "Ancient" would silently become the single entry AmberAncient. Marble is in
// both lists, so the pair MarbleMarble is possible.
FerrowNameGeneratorSource::FerrowNameGeneratorSource()
    : NameGeneratorSource(
          {
              "Amber",   "Ancient",  "Azure",    "Bold",    "Breezy",   "Brisk",    "Bubbly",  "Cheery",  "Chilly",
              "Cosy",    "Crimson",  "Crisp",    "Curious", "Dashing",  "Daring",   "Dusky",   "Eager",   "Early",
              "Earnest", "Easy",     "Electric", "Emerald", "Fearless", "Feisty",   "Fiery",   "Fluffy",  "Frosty",
              "Gentle",  "Giddy",    "Gleaming", "Glossy",  "Golden",   "Graceful", "Grassy",  "Hardy",   "Hasty",
              "Hazy",    "Hearty",   "Honest",   "Humble",  "Icy",      "Idle",     "Jaunty",  "Jolly",   "Jumpy",
              "Kind",    "Knightly", "Lanky",    "Lively",  "Lonely",   "Loyal",    "Lunar",   "Magic",   "Marble",
              "Mellow",  "Merry",    "Mighty",   "Minty",   "Misty",    "Modest",   "Mossy",   "Muddy",   "Musical",
              "Nimble",  "Nippy",    "Nutty",    "Oaken",   "Odd",      "Olive",    "Orange",  "Peppy",   "Perky",
              "Plucky",  "Polished", "Polite",   "Pretty",  "Punchy",   "Purple",   "Quirky",  "Radiant", "Rapid",
              "Rosy",    "Rowdy",    "Rugged",   "Rusty",   "Salty",    "Sandy",    "Scarlet", "Secret",  "Shady",
              "Shiny",   "Silky",    "Sleepy",   "Snappy",  "Snowy",    "Snug",     "Sober",   "Soft",    "Sonic",
              "Sparkly", "Speedy",   "Spicy",    "Spotty",  "Spry",     "Steady",   "Stormy",  "Sturdy",  "Sunny",
              "Swift",   "Tame",     "Tangy",    "Tawny",   "Tender",   "Thrifty",  "Tidy",    "Tiny",    "Toasty",
              "Tough",   "Trusty",   "Twinkly",  "Velvet",  "Vivid",    "Warm",     "Wavy",    "Windy",   "Witty",
              "Wonky",   "Woolly",   "Zany",     "Zesty",   "Zippy",    "Bashful",  "Bouncy",  "Chirpy",  "Dainty",
              "Dizzy",   "Dreamy",   "Fleet",    "Frisky",  "Gallant",  "Gusty",    "Hidden",
          },
          {
              "Acorn",   "Anchor",  "Antler",  "Apple",    "Arrow",   "Badger",   "Bagel",   "Banjo",    "Barrel",
              "Beacon",  "Beetle",  "Berry",   "Biscuit",  "Blossom", "Bobcat",   "Boulder", "Bramble",  "Breeze",
              "Brook",   "Bubble",  "Buckle",  "Button",   "Cactus",  "Candle",   "Canoe",   "Canyon",   "Carrot",
              "Castle",  "Cedar",   "Cherry",  "Chestnut", "Cinder",  "Cloud",    "Comet",   "Compass",  "Cookie",
              "Cricket", "Crystal", "Cub",     "Daisy",    "Dolphin", "Dragon",   "Drum",    "Eagle",    "Ember",
              "Falcon",  "Fern",    "Ferret",  "Fiddle",   "Finch",   "Flame",    "Flint",   "Fox",      "Gecko",
              "Geyser",  "Glacier", "Goblet",  "Goose",    "Griffin", "Harbor",   "Hazel",   "Hedgehog", "Heron",
              "Hill",    "Hornet",  "Iris",    "Island",   "Ivy",     "Jackal",   "Jasper",  "Jelly",    "Kettle",
              "Kite",    "Koala",   "Lantern", "Lark",     "Lemon",   "Lily",     "Llama",   "Lotus",    "Lynx",
              "Magpie",  "Maple",   "Marble",  "Meadow",   "Meteor",  "Mole",     "Moose",   "Moth",     "Muffin",
              "Nectar",  "Newt",    "Nutmeg",  "Oak",      "Oasis",   "Ocelot",   "Orchid",  "Otter",    "Owl",
              "Panda",   "Parrot",  "Pebble",  "Pepper",   "Pickle",  "Pine",     "Pixel",   "Plum",     "Pony",
              "Poppy",   "Puffin",  "Pumpkin", "Quail",    "Quartz",  "Rabbit",   "Raven",   "Reef",     "Ribbon",
              "River",   "Robin",   "Rocket",  "Saddle",   "Salmon",  "Sapling",  "Scarab",  "Shell",    "Sparrow",
              "Spruce",  "Squid",   "Stone",   "Summit",   "Swan",    "Thistle",  "Thunder", "Tiger",    "Toad",
              "Toffee",  "Tornado", "Toucan",  "Trout",    "Tulip",   "Turtle",   "Violet",  "Walnut",   "Walrus",
              "Whale",   "Willow",  "Wizard",  "Wombat",   "Wren",    "Yak",      "Yeti",    "Zebra",    "Zephyr",
              "Alpaca",  "Bison",   "Coyote",  "Dingo",    "Egret",   "Flamingo", "Gopher",  "Ibis",     "Jaguar",
              "Kestrel", "Lemur",   "Marmot",  "Narwhal",
          }) {}

// Holds 152 adjectives and 152 nouns, so 152 x 152 = 23,104 pairs. The adjectives are those of the
// Ferrow source without its first eight (Amber to Cheery), followed by 18 more from Jovial to
// Coral. The nouns are a plain stretch of the Ferrow nouns, from Beetle to Jaguar, with nothing
// added: 166 less ten at the front and four at the end. The lists are separate copies, so a word
// changed or removed here stays as it was in the other sources. The longest words have 8 letters,
// so a joined pair reaches 16, as in TranquilHedgehog.
Yqz2NameGeneratorSource::Yqz2NameGeneratorSource()
    : NameGeneratorSource(
          {
              "Chilly",  "Cosy",    "Crimson",  "Crisp",    "Curious", "Dashing",  "Daring",   "Dusky",   "Eager",
              "Early",   "Earnest", "Easy",     "Electric", "Emerald", "Fearless", "Feisty",   "Fiery",   "Fluffy",
              "Frosty",  "Gentle",  "Giddy",    "Gleaming", "Glossy",  "Golden",   "Graceful", "Grassy",  "Hardy",
              "Hasty",   "Hazy",    "Hearty",   "Honest",   "Humble",  "Icy",      "Idle",     "Jaunty",  "Jolly",
              "Jumpy",   "Kind",    "Knightly", "Lanky",    "Lively",  "Lonely",   "Loyal",    "Lunar",   "Magic",
              "Marble",  "Mellow",  "Merry",    "Mighty",   "Minty",   "Misty",    "Modest",   "Mossy",   "Muddy",
              "Musical", "Nimble",  "Nippy",    "Nutty",    "Oaken",   "Odd",      "Olive",    "Orange",  "Peppy",
              "Perky",   "Plucky",  "Polished", "Polite",   "Pretty",  "Punchy",   "Purple",   "Quirky",  "Radiant",
              "Rapid",   "Rosy",    "Rowdy",    "Rugged",   "Rusty",   "Salty",    "Sandy",    "Scarlet", "Secret",
              "Shady",   "Shiny",   "Silky",    "Sleepy",   "Snappy",  "Snowy",    "Snug",     "Sober",   "Soft",
              "Sonic",   "Sparkly", "Speedy",   "Spicy",    "Spotty",  "Spry",     "Steady",   "Stormy",  "Sturdy",
              "Sunny",   "Swift",   "Tame",     "Tangy",    "Tawny",   "Tender",   "Thrifty",  "Tidy",    "Tiny",
              "Toasty",  "Tough",   "Trusty",   "Twinkly",  "Velvet",  "Vivid",    "Warm",     "Wavy",    "Windy",
              "Witty",   "Wonky",   "Woolly",   "Zany",     "Zesty",   "Zippy",    "Bashful",  "Bouncy",  "Chirpy",
              "Dainty",  "Dizzy",   "Dreamy",   "Fleet",    "Frisky",  "Gallant",  "Gusty",    "Hidden",  "Jovial",
              "Lucid",   "Mystic",  "Nomad",    "Placid",   "Pure",    "Ruby",     "Scenic",   "Stellar", "Tranquil",
              "Upbeat",  "Verdant", "Wistful",  "Zealous",  "Ashen",   "Bronze",   "Cobalt",   "Coral",
          },
          {
              "Beetle",  "Berry",   "Biscuit",  "Blossom", "Bobcat",   "Boulder", "Bramble",  "Breeze",  "Brook",
              "Bubble",  "Buckle",  "Button",   "Cactus",  "Candle",   "Canoe",   "Canyon",   "Carrot",  "Castle",
              "Cedar",   "Cherry",  "Chestnut", "Cinder",  "Cloud",    "Comet",   "Compass",  "Cookie",  "Cricket",
              "Crystal", "Cub",     "Daisy",    "Dolphin", "Dragon",   "Drum",    "Eagle",    "Ember",   "Falcon",
              "Fern",    "Ferret",  "Fiddle",   "Finch",   "Flame",    "Flint",   "Fox",      "Gecko",   "Geyser",
              "Glacier", "Goblet",  "Goose",    "Griffin", "Harbor",   "Hazel",   "Hedgehog", "Heron",   "Hill",
              "Hornet",  "Iris",    "Island",   "Ivy",     "Jackal",   "Jasper",  "Jelly",    "Kettle",  "Kite",
              "Koala",   "Lantern", "Lark",     "Lemon",   "Lily",     "Llama",   "Lotus",    "Lynx",    "Magpie",
              "Maple",   "Marble",  "Meadow",   "Meteor",  "Mole",     "Moose",   "Moth",     "Muffin",  "Nectar",
              "Newt",    "Nutmeg",  "Oak",      "Oasis",   "Ocelot",   "Orchid",  "Otter",    "Owl",     "Panda",
              "Parrot",  "Pebble",  "Pepper",   "Pickle",  "Pine",     "Pixel",   "Plum",     "Pony",    "Poppy",
              "Puffin",  "Pumpkin", "Quail",    "Quartz",  "Rabbit",   "Raven",   "Reef",     "Ribbon",  "River",
              "Robin",   "Rocket",  "Saddle",   "Salmon",  "Sapling",  "Scarab",  "Shell",    "Sparrow", "Spruce",
              "Squid",   "Stone",   "Summit",   "Swan",    "Thistle",  "Thunder", "Tiger",    "Toad",    "Toffee",
              "Tornado", "Toucan",  "Trout",    "Tulip",   "Turtle",   "Violet",  "Walnut",   "Walrus",  "Whale",
              "Willow",  "Wizard",  "Wombat",   "Wren",    "Yak",      "Yeti",    "Zebra",    "Zephyr",  "Alpaca",
              "Bison",   "Coyote",  "Dingo",    "Egret",   "Flamingo", "Gopher",  "Ibis",     "Jaguar",
          }) {}

// Holds 142 adjectives and 166 nouns, the same sizes as the Ferrow source and so again 23,572
// pairs, but not the same words. The adjectives are the Yqz2 list from Earnest onwards, ten fewer
// at the front. The nouns leave out the first four of the Ferrow list (Acorn to Apple) and add
// four at the end, from Osprey to Starling. Equal counts therefore do not make the two
// interchangeable: the same position holds a different word, Amber there and Earnest here for the
// first adjective, Acorn there and Arrow here for the first noun.
PindleNameGeneratorSource::PindleNameGeneratorSource()
    : NameGeneratorSource(
          {
              "Earnest", "Easy",     "Electric", "Emerald", "Fearless", "Feisty",   "Fiery",   "Fluffy",   "Frosty",
              "Gentle",  "Giddy",    "Gleaming", "Glossy",  "Golden",   "Graceful", "Grassy",  "Hardy",    "Hasty",
              "Hazy",    "Hearty",   "Honest",   "Humble",  "Icy",      "Idle",     "Jaunty",  "Jolly",    "Jumpy",
              "Kind",    "Knightly", "Lanky",    "Lively",  "Lonely",   "Loyal",    "Lunar",   "Magic",    "Marble",
              "Mellow",  "Merry",    "Mighty",   "Minty",   "Misty",    "Modest",   "Mossy",   "Muddy",    "Musical",
              "Nimble",  "Nippy",    "Nutty",    "Oaken",   "Odd",      "Olive",    "Orange",  "Peppy",    "Perky",
              "Plucky",  "Polished", "Polite",   "Pretty",  "Punchy",   "Purple",   "Quirky",  "Radiant",  "Rapid",
              "Rosy",    "Rowdy",    "Rugged",   "Rusty",   "Salty",    "Sandy",    "Scarlet", "Secret",   "Shady",
              "Shiny",   "Silky",    "Sleepy",   "Snappy",  "Snowy",    "Snug",     "Sober",   "Soft",     "Sonic",
              "Sparkly", "Speedy",   "Spicy",    "Spotty",  "Spry",     "Steady",   "Stormy",  "Sturdy",   "Sunny",
              "Swift",   "Tame",     "Tangy",    "Tawny",   "Tender",   "Thrifty",  "Tidy",    "Tiny",     "Toasty",
              "Tough",   "Trusty",   "Twinkly",  "Velvet",  "Vivid",    "Warm",     "Wavy",    "Windy",    "Witty",
              "Wonky",   "Woolly",   "Zany",     "Zesty",   "Zippy",    "Bashful",  "Bouncy",  "Chirpy",   "Dainty",
              "Dizzy",   "Dreamy",   "Fleet",    "Frisky",  "Gallant",  "Gusty",    "Hidden",  "Jovial",   "Lucid",
              "Mystic",  "Nomad",    "Placid",   "Pure",    "Ruby",     "Scenic",   "Stellar", "Tranquil", "Upbeat",
              "Verdant", "Wistful",  "Zealous",  "Ashen",   "Bronze",   "Cobalt",   "Coral",
          },
          {
              "Arrow",   "Badger",   "Bagel",   "Banjo",    "Barrel",  "Beacon",  "Beetle",  "Berry",   "Biscuit",
              "Blossom", "Bobcat",   "Boulder", "Bramble",  "Breeze",  "Brook",   "Bubble",  "Buckle",  "Button",
              "Cactus",  "Candle",   "Canoe",   "Canyon",   "Carrot",  "Castle",  "Cedar",   "Cherry",  "Chestnut",
              "Cinder",  "Cloud",    "Comet",   "Compass",  "Cookie",  "Cricket", "Crystal", "Cub",     "Daisy",
              "Dolphin", "Dragon",   "Drum",    "Eagle",    "Ember",   "Falcon",  "Fern",    "Ferret",  "Fiddle",
              "Finch",   "Flame",    "Flint",   "Fox",      "Gecko",   "Geyser",  "Glacier", "Goblet",  "Goose",
              "Griffin", "Harbor",   "Hazel",   "Hedgehog", "Heron",   "Hill",    "Hornet",  "Iris",    "Island",
              "Ivy",     "Jackal",   "Jasper",  "Jelly",    "Kettle",  "Kite",    "Koala",   "Lantern", "Lark",
              "Lemon",   "Lily",     "Llama",   "Lotus",    "Lynx",    "Magpie",  "Maple",   "Marble",  "Meadow",
              "Meteor",  "Mole",     "Moose",   "Moth",     "Muffin",  "Nectar",  "Newt",    "Nutmeg",  "Oak",
              "Oasis",   "Ocelot",   "Orchid",  "Otter",    "Owl",     "Panda",   "Parrot",  "Pebble",  "Pepper",
              "Pickle",  "Pine",     "Pixel",   "Plum",     "Pony",    "Poppy",   "Puffin",  "Pumpkin", "Quail",
              "Quartz",  "Rabbit",   "Raven",   "Reef",     "Ribbon",  "River",   "Robin",   "Rocket",  "Saddle",
              "Salmon",  "Sapling",  "Scarab",  "Shell",    "Sparrow", "Spruce",  "Squid",   "Stone",   "Summit",
              "Swan",    "Thistle",  "Thunder", "Tiger",    "Toad",    "Toffee",  "Tornado", "Toucan",  "Trout",
              "Tulip",   "Turtle",   "Violet",  "Walnut",   "Walrus",  "Whale",   "Willow",  "Wizard",  "Wombat",
              "Wren",    "Yak",      "Yeti",    "Zebra",    "Zephyr",  "Alpaca",  "Bison",   "Coyote",  "Dingo",
              "Egret",   "Flamingo", "Gopher",  "Ibis",     "Jaguar",  "Kestrel", "Lemur",   "Marmot",  "Narwhal",
              "Osprey",  "Pelican",  "Quokka",  "Starling",
          }) {}

// The smallest source, with 68 adjectives and 56 nouns, so 68 x 56 = 3,808 pairs; repeated names
// are likelier here than with the others if words are picked evenly. Both lists are unbroken
// stretches of the Ferrow lists, Glossy to Soft and Flame to Pixel, with no second alphabetical
// run at the end. Each of these words is also in the Yqz2 and Pindle sources, so a name made here
// does not show which of the four it came from. The longest words have 8 letters, which allows 16
// for a pair such as GracefulHedgehog.
ZqvNameGeneratorSource::ZqvNameGeneratorSource()
    : NameGeneratorSource(
          {
              "Glossy", "Golden", "Graceful", "Grassy",  "Hardy",   "Hasty",   "Hazy",   "Hearty",   "Honest",
              "Humble", "Icy",    "Idle",     "Jaunty",  "Jolly",   "Jumpy",   "Kind",   "Knightly", "Lanky",
              "Lively", "Lonely", "Loyal",    "Lunar",   "Magic",   "Marble",  "Mellow", "Merry",    "Mighty",
              "Minty",  "Misty",  "Modest",   "Mossy",   "Muddy",   "Musical", "Nimble", "Nippy",    "Nutty",
              "Oaken",  "Odd",    "Olive",    "Orange",  "Peppy",   "Perky",   "Plucky", "Polished", "Polite",
              "Pretty", "Punchy", "Purple",   "Quirky",  "Radiant", "Rapid",   "Rosy",   "Rowdy",    "Rugged",
              "Rusty",  "Salty",  "Sandy",    "Scarlet", "Secret",  "Shady",   "Shiny",  "Silky",    "Sleepy",
              "Snappy", "Snowy",  "Snug",     "Sober",   "Soft",
          },
          {
              "Flame",  "Flint",    "Fox",    "Gecko",  "Geyser",  "Glacier", "Goblet", "Goose", "Griffin", "Harbor",
              "Hazel",  "Hedgehog", "Heron",  "Hill",   "Hornet",  "Iris",    "Island", "Ivy",   "Jackal",  "Jasper",
              "Jelly",  "Kettle",   "Kite",   "Koala",  "Lantern", "Lark",    "Lemon",  "Lily",  "Llama",   "Lotus",
              "Lynx",   "Magpie",   "Maple",  "Marble", "Meadow",  "Meteor",  "Mole",   "Moose", "Moth",    "Muffin",
              "Nectar", "Newt",     "Nutmeg", "Oak",    "Oasis",   "Ocelot",  "Orchid", "Otter", "Owl",     "Panda",
              "Parrot", "Pebble",   "Pepper", "Pickle", "Pine",    "Pixel",
          }) {}

}  // namespace Qzt::Hub
