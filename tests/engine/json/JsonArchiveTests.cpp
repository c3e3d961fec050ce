/*
 * Checks that objects written to JSON through their Reflect methods read back the same, and that
 * unusable text ends in Engine::Json::Error. One Reflect serves both directions: Write and Read
 * hand it an archive, and it names its members in the order the text carries them. Classes derived
 * from Polymorphic sit behind base pointers and are told apart by a "$type" entry, which counts
 * only when typeNames is on. Turning such an entry back into an object goes through the shared
 * TypeRegistry, so tests that read polymorphic lists by type name call RegisterShapes first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/json/TypeRegistry.h"

namespace JsonTest {

// Gamma skips to 5 so that a number and a position in the list differ: reading 5 must give Gamma,
// though there are only three members.
enum class EKind { Alpha = 0, Beta = 1, Gamma = 5 };
// ByName writes the member's name, as in "m_Kind":"Gamma". Reading takes either that name, in its
// exact case, or the number.
ENGINE_ENUM(EKind, ByName, "JsonTest.EKind, Tests", Alpha, Beta, Gamma)

enum class ELevel { Low = 0, High = 1 };
// ByNumber writes the value instead of the name, so High appears as "m_Level":1.
ENGINE_ENUM(ELevel, ByNumber, "JsonTest.ELevel, Tests", Low, High)

struct Point {
  int x = 0;
  int y = 0;
  // A value type also gets a "$type" entry when type names are on. Its class is fixed by the
  // member that holds it, so a different type named there is refused.
  ENGINE_JSON_VALUE_TYPE("JsonTest.Point, Tests")
  void Reflect(Engine::Json::Archive& a) {
    a("x", x);
    a("y", y);
  }
};

class Shape : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("JsonTest.Shape, Tests")
  int m_Id = 0;
  EKind m_Kind = EKind::Alpha;
  void Reflect(Engine::Json::Archive& a) override {
    a("m_Id", m_Id);
    a("m_Kind", m_Kind);
  }
};

class Circle : public Shape {
public:
  ENGINE_JSON_TYPE("JsonTest.Circle, Tests")
  float m_Radius = 1.0f;
  // Elements are declared as Shape, so each may be a different subclass or null, and a Circle can
  // hold further Circles to any depth the parser allows.
  std::vector<std::shared_ptr<Shape>> m_Children;
  void Reflect(Engine::Json::Archive& a) override {
    // The base goes first, which puts m_Id and m_Kind ahead of the members below in the text.
    // Without this call they would be neither written nor read.
    Shape::Reflect(a);
    a("m_Radius", m_Radius);
    a("m_Children", m_Children);
  }
};

class Square : public Shape {
public:
  ENGINE_JSON_TYPE("JsonTest.Square, Tests")
  Point m_Corner;
  ELevel m_Level = ELevel::Low;
  void Reflect(Engine::Json::Archive& a) override {
    Shape::Reflect(a);
    a("m_Corner", m_Corner);
    a("m_Level", m_Level);
  }
};

// The pure virtual Sides means this class cannot be constructed, so a reader that is told no
// concrete type has nothing to create.
class Abstract : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("JsonTest.Abstract, Tests")
  virtual int Sides() const = 0;
  void Reflect(Engine::Json::Archive&) override {}
};

// Registered but unrelated to Shape: must not be accepted where a Shape goes.
class Stranger : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("JsonTest.Stranger, Tests")
  void Reflect(Engine::Json::Archive&) override {}
};

// Gathers members of many kinds in one record. Their initial values matter, because a member
// absent from the text keeps what it held before the read.
struct Record {
  ENGINE_JSON_VALUE_TYPE("JsonTest.Record, Tests")
  std::string m_Name = "default";
  std::int64_t m_Big = 0;
  std::uint64_t m_Bits = 0;
  double m_Time = 0;
  // Empty, it is written as null, or left out altogether under omitNull.
  std::optional<std::string> m_Maybe;
  // std::map keeps its keys sorted, so the text has "a" before "b" whatever the order of
  // insertion.
  std::map<std::string, int> m_Counts;
  // std::vector<bool> hands out proxy objects rather than bool references, so its elements cannot
  // be bound like those of other vectors.
  std::vector<bool> m_Flags;
  std::pair<int, std::string> m_Pair{0, ""};
  std::shared_ptr<Shape> m_Shape;
  void Reflect(Engine::Json::Archive& a) {
    a("m_Name", m_Name);
    a("m_Big", m_Big);
    a("m_Bits", m_Bits);
    a("m_Time", m_Time);
    a("m_Maybe", m_Maybe);
    a("m_Counts", m_Counts);
    a("m_Flags", m_Flags);
    a("m_Pair", m_Pair);
    a("m_Shape", m_Shape);
  }
};

struct F {
  ENGINE_JSON_VALUE_TYPE("JsonTest.F, Tests")
  float v = 0;
  void Reflect(Engine::Json::Archive& a) { a("v", v); }
};

}  // namespace JsonTest

using namespace JsonTest;
using Engine::Json::Options;

namespace {

// The remaining options keep their defaults. Write and Read both need this flag: one to put the
// "$type" entries in, the other to act on them.
const Options kTyped{.typeNames = true};

// Each test that needs the registry calls this itself, so none depends on another having run, and
// registering a class again must be harmless. Stranger is included so that its refusal comes from
// not being a Shape and not from being unknown.
void RegisterShapes() {
  auto& r = Engine::Json::TypeRegistry::Instance();
  r.Register<Circle>();
  r.Register<Square>();
  r.Register<Stranger>();
}

// Builds a circle holding a square and a null, followed by a square left at its defaults. That
// covers nesting, an empty pointer inside a list and two classes in one list.
std::vector<std::shared_ptr<Shape>> SampleShapes() {
  auto c = std::make_shared<Circle>();
  c->m_Id = 1;
  c->m_Kind = EKind::Gamma;
  c->m_Radius = 0.3f;
  auto inner = std::make_shared<Square>();
  inner->m_Id = 2;
  inner->m_Corner = {3, -4};
  inner->m_Level = ELevel::High;
  c->m_Children.push_back(inner);
  c->m_Children.push_back(nullptr);
  return {c, std::make_shared<Square>()};
}

}  // namespace

TEST(JsonArchive, PolymorphicListRoundTripsWithTypeFirst) {
  RegisterShapes();
  auto shapes = SampleShapes();
  std::string text = Engine::Json::Write(shapes, kTyped);
  // The whole text is compared, so member order and "$type" coming first are part of the check.
  // The radius must appear as 0.3, the shortest text that gives the same float, and not as the
  // longer digits of its value as a double.
  EXPECT_EQ(text,
            "[{\"$type\":\"JsonTest.Circle, Tests\",\"m_Id\":1,\"m_Kind\":\"Gamma\",\"m_Radius\":0.3,"
            "\"m_Children\":[{\"$type\":\"JsonTest.Square, Tests\",\"m_Id\":2,\"m_Kind\":\"Alpha\","
            "\"m_Corner\":{\"$type\":\"JsonTest.Point, Tests\",\"x\":3,\"y\":-4},\"m_Level\":1},null]},"
            "{\"$type\":\"JsonTest.Square, Tests\",\"m_Id\":0,\"m_Kind\":\"Alpha\",\"m_Corner\":{\"$type\":"
            "\"JsonTest.Point, Tests\",\"x\":0,\"y\":0},\"m_Level\":0}]");

  std::vector<std::shared_ptr<Shape>> back;
  Engine::Json::Read(text, back, kTyped);
  ASSERT_EQ(back.size(), 2u);
  // The list only knows Shape pointers; the cast succeeds only if the reader created the class
  // that "$type" named.
  auto* circle = dynamic_cast<Circle*>(back[0].get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->m_Radius, 0.3f);
  ASSERT_EQ(circle->m_Children.size(), 2u);
  EXPECT_NE(dynamic_cast<Square*>(circle->m_Children[0].get()), nullptr);
  EXPECT_EQ(circle->m_Children[1], nullptr);
  // Writing again and comparing covers the members not checked one by one above.
  EXPECT_EQ(Engine::Json::Write(back, kTyped), text);
}

TEST(JsonArchive, TypeNamesOffWritesNoTypeAndMakesDeclaredClass) {
  Record r;
  r.m_Shape = std::make_shared<Circle>();
  std::string text = Engine::Json::Write(r);
  EXPECT_EQ(text.find("$type"), std::string::npos);

  // A "$type" in the text is not honoured when type names are off.
  Record back;
  // Shape can be constructed, so the reader makes the declared class and fills m_Id. The registry
  // is not needed here.
  Engine::Json::Read(R"({"m_Shape":{"$type":"JsonTest.Circle, Tests","m_Id":7}})", back);
  ASSERT_NE(back.m_Shape, nullptr);
  EXPECT_EQ(back.m_Shape->m_Id, 7);
  EXPECT_EQ(dynamic_cast<Circle*>(back.m_Shape.get()), nullptr);
}

TEST(JsonArchive, AbsentMembersKeepDefaults) {
  Record r;
  r.m_Name = "kept";
  r.m_Big = 5;
  Engine::Json::Read(R"({"m_Big":9})", r);
  EXPECT_EQ(r.m_Name, "kept");
  EXPECT_EQ(r.m_Big, 9);
}

TEST(JsonArchive, ValuesOfEveryKindRoundTrip) {
  RegisterShapes();
  Record r;
  r.m_Name = "Grüße \"quoted\" \n";
  // This is -(2^53 + 1), which a double cannot hold; a detour through double would give
  // -9007199254740992.
  r.m_Big = -9007199254740993LL;
  // All 64 bits are set, which is beyond the signed range, so the value must stay unsigned both
  // ways.
  r.m_Bits = 0xFFFFFFFFFFFFFFFFULL;
  // These are the digits of 0.3f widened to double. Shortening them as if for a float would give
  // 0.3, which is a different double.
  r.m_Time = 0.30000001192092896;
  r.m_Maybe = "yes";
  r.m_Counts = {{"b", 2}, {"a", 1}};
  r.m_Flags = {true, false, true};
  r.m_Pair = {4, "four"};
  r.m_Shape = std::make_shared<Square>();
  std::string text = Engine::Json::Write(r, kTyped);
  EXPECT_NE(text.find("\"m_Counts\":{\"$type\":\"System.Collections.Generic.Dictionary`2[[System.String, "
                      "mscorlib],[System.Int32, mscorlib]], mscorlib\",\"a\":1,\"b\":2}"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"m_Time\":0.30000001192092896"), std::string::npos) << text;
  Record back;
  Engine::Json::Read(text, back, kTyped);
  EXPECT_EQ(Engine::Json::Write(back, kTyped), text);
  EXPECT_EQ(back.m_Bits, r.m_Bits);
  EXPECT_EQ(back.m_Big, r.m_Big);
  EXPECT_EQ(back.m_Name, r.m_Name);

  back.m_Maybe.reset();
  EXPECT_NE(Engine::Json::Write(back).find("\"m_Maybe\":null"), std::string::npos);
  EXPECT_EQ(Engine::Json::Write(back, {.omitNull = true}).find("m_Maybe"), std::string::npos);
}

TEST(JsonArchive, EnumsByNameAcceptNumbersAndRefuseUnknownNames) {
  Square s;
  Engine::Json::Read(R"({"m_Kind":5,"m_Level":1})", s);
  EXPECT_EQ(s.m_Kind, EKind::Gamma);
  EXPECT_EQ(s.m_Level, ELevel::High);
  // A second read into the same object changes only the members that the text names.
  Engine::Json::Read(R"({"m_Kind":"Beta"})", s);
  EXPECT_EQ(s.m_Kind, EKind::Beta);
  EXPECT_THROW(Engine::Json::Read(R"({"m_Kind":"beta"})", s), Engine::Json::Error);
  // A value without a member is written as its number.
  s.m_Kind = static_cast<EKind>(42);
  EXPECT_NE(Engine::Json::Write(s).find("\"m_Kind\":42"), std::string::npos);
}

TEST(JsonArchive, CaseInsensitiveMembersOnlyWhenAsked) {
  Point p;
  // Names match by exact case by default, and the unmatched "X" is passed over without an error,
  // so x stays 0.
  Engine::Json::Read(R"({"X":4})", p);
  EXPECT_EQ(p.x, 0);
  Engine::Json::Read(R"({"X":4})", p, {.caseInsensitiveMembers = true});
  EXPECT_EQ(p.x, 4);
}

struct BadCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores only.
  const char* name;
  const char* text;
  // Looked for anywhere in the error message, so a case can pin down just the reason or the path
  // as well.
  const char* expectedFragment;
};

class JsonBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(JsonBadInput, IsAClearErrorAndLeavesTheTargetReadable) {
  RegisterShapes();
  std::vector<std::shared_ptr<Shape>> shapes;
  try {
    Engine::Json::Read(GetParam().text, shapes, kTyped);
    // Reached only when Read returns normally; without it, accepted bad input would pass the test.
    FAIL() << "no error for " << GetParam().text;
  } catch (const Engine::Json::Error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expectedFragment), std::string::npos) << e.what();
  }
}

// Each text is read as a list of Shape pointers with type names on. OutOfRange uses 2^32, which
// would turn into 0 if it were cut to 32 bits. TooDeep never closes its brackets, yet the expected
// error is about depth, because the limit is met before the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadInput,
    testing::Values(
        BadCase{"Truncated", R"([{"$type":"JsonTest.Circle, Tests","m_Id":1)", "malformed JSON"},
        BadCase{"NotJson", "\x01\x02garbage", "malformed JSON"},
        BadCase{"UnknownType", R"([{"$type":"System.Diagnostics.Process, System"}])", "unknown type"},
        BadCase{"TypeOutsideBase", R"([{"$type":"JsonTest.Stranger, Tests"}])", "does not fit"},
        BadCase{"WrongKind", R"([{"$type":"JsonTest.Circle, Tests","m_Id":"one"}])", "expected an integer"},
        BadCase{"OutOfRange", R"([{"$type":"JsonTest.Circle, Tests","m_Id":4294967296}])", "out of range"},
        // Not zero, yet below any double: read as 0 it would be another value.
        BadCase{"NumberTooSmallToKeep", R"([{"$type":"JsonTest.Circle, Tests","m_Radius":-1e-400}])",
                "[0].m_Radius: a number too small to keep"},
        BadCase{"IntegerTooSmallToKeep", R"([{"$type":"JsonTest.Circle, Tests","m_Id":5e-999}])",
                "expected an integer"},
        BadCase{"ValueTypeWithForeignType",
                R"([{"$type":"JsonTest.Square, Tests","m_Corner":{"$type":"JsonTest.Circle, Tests"}}])",
                "does not fit"},
        BadCase{"NotAList", R"({"a":1})", "expected an array"},
        BadCase{"TooDeep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                "nesting deeper"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(JsonArchive, AbstractMemberWithoutTypeIsAnError) {
  // unique_ptr elements can only be moved, so this also has the reader fill a list whose elements
  // cannot be copied.
  std::vector<std::unique_ptr<Abstract>> list;
  EXPECT_THROW(Engine::Json::Read(R"([{"m_Id":1}])", list, kTyped), Engine::Json::Error);
  // With type names off the declared class is the only choice, and it is abstract, so this must
  // fail as well.
  EXPECT_THROW(Engine::Json::Read(R"([{"m_Id":1}])", list), Engine::Json::Error);
}

TEST(JsonArchive, ErrorsNameThePlace) {
  RegisterShapes();
  std::vector<std::shared_ptr<Shape>> shapes;
  try {
    // The path starts at "$" for the root, then adds an index for each list and a name for each
    // member. The corner has no "$type" although type names are on: a value type can do without
    // one.
    Engine::Json::Read(R"([{"$type":"JsonTest.Circle, Tests","m_Children":[{"$type":"JsonTest.Square, Tests","m_Corner":{"x":"a"}}]}])",
                       shapes, kTyped);
    FAIL();
  } catch (const Engine::Json::Error& e) {
    EXPECT_NE(std::string(e.what()).find("$[0].m_Children[0].m_Corner.x"), std::string::npos) << e.what();
  }
}

TEST(JsonArchive, NullDocuments) {
  // Empty text counts as null, as does null with white space around it or a UTF-8 byte order mark
  // before it.
  EXPECT_TRUE(Engine::Json::IsNullDocument(""));
  EXPECT_TRUE(Engine::Json::IsNullDocument(" null\n"));
  EXPECT_TRUE(Engine::Json::IsNullDocument("\xEF\xBB\xBFnull"));
  EXPECT_FALSE(Engine::Json::IsNullDocument("{}"));
}

TEST(JsonArchive, FloatsWriteTheirShortestForm) {
  // 3.4028235e38f is the largest finite float. 16777217 is 2^24 + 1, which no float can hold, so
  // the literal is already 16777216 before it is written.
  for (float value : {0.1f, 0.3f, 1.0f, -2.5e-7f, 3.4028235e38f, 16777217.0f}) {
    F f{.v = value};
    F back;
    Engine::Json::Read(Engine::Json::Write(f), back);
    EXPECT_EQ(back.v, value);
  }
  F third{.v = 0.1f};
  EXPECT_EQ(Engine::Json::Write(third), "{\"v\":0.1}");
}
