#pragma once
// The scene templates the program loads by name while it starts and while a
// match runs, whose real contents come with the parts that fill them (the
// platform client's start-up objects, the match presenter). Each is an empty
// object tree for now, so that loading it finds what it asks for.

namespace Vesko::ContentBuild {

class BundleWriter;

class ContentTemplates {
public:
  static void Add(BundleWriter& out);
};

}  // namespace Vesko::ContentBuild
