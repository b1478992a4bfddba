// The rig files' reader against a plain reading of the same text with a tree of maps
// (what the game read them with before): every rig file of the game, and a table of
// odd texts, must give the same data, floats to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rig/RigDataAsset.h"

namespace {

using nlohmann::json;
using platform::rig::RigData;
using platform::rig::RigDataAsset;

// ---- The reference reading ----

std::string RefText(const json& j, const char* key) {
  // Gives an empty text for a missing key and for a value of another type. An item that is no
  // object has no keys to find, so a bone written as 1 or "x" becomes a bone with an empty name.
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Falls back for a missing key and for values that are not numbers, so "1", true and null give the
// fallback. The value is taken as a double and narrowed once: 16777217 becomes 16777216.
float RefNumber(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  const double v = it->get<double>();
  return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

// Builds the expected data from a parsed tree, or null where the reader has to refuse. Its
// leniency is uneven, and the reader must match that: names and plain numbers fall back, while a
// bad vertex, or an attachment or animation that is no object, refuses the whole skeleton.
std::shared_ptr<RigData> RefSkeleton(const json& j) {
  using namespace platform::rig;
  // Also catches text that failed to parse, since the discarded value it gives is not an object.
  if (!j.is_object()) return nullptr;
  auto data = std::make_shared<RigData>();
  data->name = RefText(j, "name");
  try {
    // A missing or null list gives no items. A lone object is walked by its values and a lone text
    // counts as one item, so {"name": "lone"} gives one bone without a name.
    for (const auto& b : j.value("bones", json::array()))
      data->bones.push_back({RefText(b, "name"), RefText(b, "parent"), {RefNumber(b, "x", 0), RefNumber(b, "y", 0)}});
    for (const auto& s : j.value("slots", json::array()))
      data->slots.push_back({RefText(s, "name"), RefText(s, "bone"), RefText(s, "attachment")});
    // Asking an item that is no object for its "vertices" throws, so [5] is refused here while a 5
    // among the bones is not.
    for (const auto& a : j.value("attachments", json::array())) {
      AttachmentData attachment;
      attachment.name = RefText(a, "name");
      // Every other type, a missing one included, counts as a region.
      attachment.type = RefText(a, "type") == "boundingbox" ? AttachmentType::BoundingBox : AttachmentType::Region;
      for (const auto& v : a.value("vertices", json::array())) {
        // There is no fallback for a vertex: [1], [1, "2"] and a bare 1 each refuse the whole
        // skeleton.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return nullptr;
        attachment.vertices.push_back({v[0].get<float>(), v[1].get<float>()});
      }
      data->attachments.push_back(std::move(attachment));
    }
    for (const auto& a : j.value("animations", json::array())) {
      AnimationData animation;
      animation.name = RefText(a, "name");
      // A negative duration becomes 0, which also keeps the range of the clamps below in order.
      animation.duration = std::max(0.0f, RefNumber(a, "duration", 0));
      for (const auto& e : a.value("events", json::array())) {
        EventData event;
        event.name = RefText(e, "name");
        // With a duration of 0.75 an event at 9 moves to 0.75. The duration must be known by now,
        // wherever it stands in the file.
        event.time = std::clamp(RefNumber(e, "time", 0), 0.0f, animation.duration);
        // Goes through a float and drops the fraction, so 7.9 gives 7.
        event.intValue = static_cast<int>(RefNumber(e, "int", 0));
        event.floatValue = RefNumber(e, "float", 0);
        event.stringValue = RefText(e, "string");
        animation.events.push_back(std::move(event));
      }
      for (const auto& k : a.value("attachments", json::array()))
        animation.attachments.push_back({RefText(k, "slot"),
                                         std::clamp(RefNumber(k, "time", 0), 0.0f, animation.duration),
                                         RefText(k, "attachment")});
      // Turns names into indexes once slots and attachments are read, whatever order the file has
      // them in. The loops run to the end, so the last of several equal names wins. A name that is
      // not found, or an empty attachment name, leaves the index at its initial value.
      for (auto& key : animation.attachments) {
        for (size_t i = 0; i < data->slots.size(); ++i)
          if (data->slots[i].name == key.slot) key.slotIndex = static_cast<int>(i);
        for (size_t i = 0; i < data->attachments.size(); ++i)
          if (!key.attachment.empty() && data->attachments[i].name == key.attachment)
            key.attachmentIndex = static_cast<int>(i);
      }
      // Stable, so that events at the same time keep the file's order: "late" and "tie", both at
      // 0.5, stay as written. It runs after the clamping, since that can create ties.
      std::stable_sort(animation.events.begin(), animation.events.end(),
                       [](const EventData& x, const EventData& y) { return x.time < y.time; });
      std::stable_sort(animation.attachments.begin(), animation.attachments.end(),
                       [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
      data->animations.push_back(std::move(animation));
    }
  } catch (const json::exception&) {
    // A value of the wrong kind asked for above ends here and refuses the skeleton as a whole; no
    // half-filled data is returned.
    return nullptr;
  }
  // A slot without a bone has an empty bone name, which passes only if some bone has an empty name
  // too.
  for (const auto& slot : data->slots)
    if (std::none_of(data->bones.begin(), data->bones.end(), [&](const auto& b) { return b.name == slot.bone; }))
      return nullptr;
  return data;
}

std::shared_ptr<RigData> RefSkeleton(const std::string& text) {
  // Parses without exceptions: bad text gives a discarded value, which the other overload turns
  // into null.
  return RefSkeleton(json::parse(text, nullptr, false));
}

// ---- Comparing, floats by their bits ----

std::string Bits(float f) {
  // The decimal is for the person reading a failure, the bits decide. Zero gives "0#0" and
  // negative zero "-0#2147483648", which a comparison of floats would call equal.
  std::ostringstream s;
  s << f << "#" << std::bit_cast<uint32_t>(f);
  return s.str();
}

// The whole reading as one text, so that a difference shows where it is.
std::string Describe(const RigData* d) {
  // A word of its own for a refused text, so that two refusals compare equal and a refusal never
  // equals an empty skeleton.
  if (d == nullptr) return "none";
  std::ostringstream s;
  s << "name " << d->name << "\n";
  for (const auto& b : d->bones)
    s << "bone " << b.name << " < " << b.parent << " " << Bits(b.position.x) << " " << Bits(b.position.y) << "\n";
  for (const auto& sl : d->slots) s << "slot " << sl.name << " " << sl.bone << " " << sl.attachment << "\n";
  for (const auto& a : d->attachments) {
    s << "attachment " << a.name << " " << static_cast<int>(a.type);
    for (const auto& v : a.vertices) s << " " << Bits(v.x) << "," << Bits(v.y);
    s << "\n";
  }
  for (const auto& a : d->animations) {
    s << "animation " << a.name << " " << Bits(a.duration) << "\n";
    for (const auto& e : a.events)
      s << "  event " << e.name << " " << Bits(e.time) << " " << e.intValue << " " << Bits(e.floatValue) << " "
        << e.stringValue << "\n";
    // The resolved indexes are written too, so a key with the right names but a wrong lookup shows
    // up.
    for (const auto& k : a.attachments)
      s << "  key " << k.slot << " " << Bits(k.time) << " " << k.attachment << " " << k.slotIndex << " "
        << k.attachmentIndex << "\n";
  }
  return s.str();
}

// What a rig file holds besides its skeleton, read both ways.
std::string DescribeRest(const RigDataAsset& rig) {
  // Has to write the same layout as RefRest(), down to the spaces: a field added to one needs
  // adding to the other.
  std::ostringstream s;
  s << rig.Name() << " " << Bits(rig.Scale()) << " mix " << Bits(rig.defaultMix);
  for (const auto& f : rig.fromAnimation) s << " from " << f;
  for (const auto& t : rig.toAnimation) s << " to " << t;
  for (float d : rig.duration) s << " " << Bits(d);
  for (const auto& a : rig.AtlasAssets()) {
    s << "\natlas " << a->Name() << " " << (a->AtlasFile() ? a->AtlasFile()->Text() : "-");
    for (const auto& m : a->Materials()) {
      s << " material " << m->Name();
      // The first pixel stands for the texture, with 0 when there are no pixels; RefRest() prints
      // 0 for an empty size to match.
      if (const auto& t = m->MainTexture())
        s << " " << t->Name() << " " << t->Width() << "x" << t->Height() << " "
          << (t->Pixels().empty() ? 0u : t->Pixels()[0]);
    }
  }
  return s.str();
}

// Expects a well-formed file: the parse throws on bad text, and so do the mix lists on an item of
// the wrong type.
std::string RefRest(const std::string& file) {
  const json j = json::parse(file);
  // Takes eight hex digits, four bits each with the first digit highest: "0000ff80" gives 0xFF80,
  // or 65408. A text of another length, a missing one included, means all bits set.
  auto colour = [](const std::string& hex) {
    uint32_t v = 0;
    if (hex.size() != 8) return 0xFFFFFFFFu;
    for (char c : hex) v = v << 4 | static_cast<uint32_t>(std::stoul(std::string(1, c), nullptr, 16));
    return v;
  };
  std::ostringstream s;
  s << RefText(j, "name") << " " << Bits(RefNumber(j, "scale", 1.0f));
  const json mix = j.value("mix", json::object());
  // The defaults, 1 for the scale above and 0.2 here, are part of the comparison: a rig that
  // leaves them out must read the same.
  s << " mix " << Bits(RefNumber(mix, "default", 0.2f));
  for (const auto& v : mix.value("from", json::array())) s << " from " << v.get<std::string>();
  for (const auto& v : mix.value("to", json::array())) s << " to " << v.get<std::string>();
  for (const auto& v : mix.value("duration", json::array())) s << " " << Bits(v.get<float>());
  for (const auto& a : j.value("atlases", json::array())) {
    s << "\natlas " << RefText(a, "name") << " " << RefText(a, "text");
    for (const auto& m : a.value("materials", json::array())) {
      s << " material " << RefText(m, "name");
      // A material without a texture prints its name alone, as DescribeRest() does when there is
      // no main texture.
      if (auto t = m.find("texture"); t != m.end()) {
        const int w = t->value("width", 0), h = t->value("height", 0);
        s << " " << RefText(*t, "name") << " " << w << "x" << h << " " << (w * h == 0 ? 0u : colour(RefText(*t, "color")));
      }
    }
  }
  return s.str();
}

// Searches data/ and its subfolders by suffix. The walk comes in no fixed order, so the paths are
// sorted to keep runs comparable.
std::vector<std::filesystem::path> GameRigFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(ORVANE_SOURCE_DIR) / "data"))
    if (e.is_regular_file() && e.path().string().ends_with(RigDataAsset::FileSuffix)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Slurp(const std::filesystem::path& path) {
  // Binary, so that line ends reach both readers unchanged. A file that cannot be opened gives an
  // empty text, which the rig reader then refuses.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(RigFileRead, EveryGameRigReadsAsThePlainReadingDoes) {
  const auto files = GameRigFiles();
  // Keeps the test from passing on an empty list if the data folder is not where it is expected.
  ASSERT_GT(files.size(), 100u) << "the game's rig files are under data/";
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const std::string file = Slurp(path);
    std::string error;
    auto rig = std::dynamic_pointer_cast<RigDataAsset>(RigDataAsset::Read(path.filename().string(), file, &error));
    ASSERT_TRUE(rig) << error;
    // The rig was read, so the skeleton is present; at() would throw if the tree disagreed.
    const json skeleton = json::parse(file).at("skeleton");
    const std::string expected = Describe(RefSkeleton(skeleton).get());
    // Rules out a refusal by the reference, so that what follows compares real data.
    ASSERT_NE(expected, "none");
    EXPECT_EQ(Describe(rig->GetSkeletonData().get()), expected);
    // A copy of the rig reads the skeleton's own text again: it must hold the same.
    EXPECT_EQ(Describe(platform::rig::ReadSkeletonData(rig->SkeletonJson()->Text()).get()), expected);
    EXPECT_EQ(DescribeRest(*rig), RefRest(file));
  }
}

// Gives each text to both readers and compares the descriptions. Texts that must be refused sit in
// the same table, as "none" on both sides.
TEST(RigFileRead, OddSkeletonTextsReadAsThePlainReadingDoes) {
  // A piece without braces, spliced into one of the texts below.
  const std::string bones = R"("bones": [{"name": "root"}, {"name": "b", "parent": "root", "x": 1.5, "y": -2}])";
  for (const std::string& text : std::vector<std::string>{
           // Numbers: integers, -0 (an integer) and -0.0, more digits than a float holds,
           // integers a float cannot hold, exponents, and what is not a number.
           R"({"bones": [{"name": "r", "x": -0, "y": -0.0}, {"name": "s", "x": 0.1000000000000000055511151231257827,
               "y": 16777217}, {"name": "t", "x": 1e-50, "y": 3.4028235677973366e38}, {"name": "u", "x": "1",
               "y": true}, {"name": "v", "x": null, "y": 9007199254740993}, {"name": "w", "x": -9223372036854775808,
               "y": 18446744073709551615}]})",
           R"({"bones": [{"name": "r"}], "attachments": [{"name": "box", "type": "boundingbox",
               "vertices": [[-0, -0.0], [16777217, 0.30000001192092896], [1E2, 2.5e-1]]}]})",
           // A key written twice means its last value, lists included.
           R"({"name": "first", "name": "second", "bones": [{"name": "x"}], "bones": [{"name": "a", "name": "b"}]})",
           // Keys in any order: the slots and attachments an animation names come after it.
           R"({"animations": [{"name": "A", "duration": 1, "attachments": [{"slot": "s", "time": 0.5,
               "attachment": "box"}, {"slot": "gone", "time": 2, "attachment": ""}, {"slot": "s", "time": -1,
               "attachment": "nothing"}]}], "attachments": [{"name": "box"}], "slots": [{"name": "s", "bone": "r",
               "attachment": "box"}], "bones": [{"name": "r"}]})",
           // Events out of order, tied, past the end, with every value; names that are not texts.
           R"({)" + bones + R"(, "animations": [{"name": "A", "duration": 0.75, "events": [{"name": "late",
               "time": 0.5, "int": 7.9, "float": 0.1, "string": "s"}, {"name": "early", "time": 0.25},
               {"name": "tie", "time": 0.5, "int": -3}, {"name": "past", "time": 9}, {"name": 5, "time": "x"}]},
               {"duration": -1}, {"name": ["x"]}]})",
           // Texts with escapes and letters outside ASCII, written both ways.
           R"({"name": "a\"b\\c\/d\n\té", "bones": [{"name": "\u00e9\u4e2d\ud83d\ude00"}, {"name": "é中😀",
               "parent": "\u00e9\u4e2d\ud83d\ude00"}]})",
           // Lists left out, null, or a lone value; items that are not objects.
           R"({"bones": null, "slots": [], "attachments": [{"name": "a", "vertices": null}], "animations": []})",
           R"({"bones": {"name": "lone"}, "slots": "x"})",
           R"({"bones": [1, "x", null, {"name": ""}], "slots": [7]})",
           R"({"bones": [{"name": "r"}], "animations": {"name": "lone", "duration": 1, "events": {"name": "e"}}})",
           "\xEF\xBB\xBF{\"name\": \"after a byte order mark\"}",
           " \n\t{}\r\n ",
           // Refused.
           "",
           "not json",
           "[1]",
           R"({"bones": [{"name": "r"}]} trailing)",
           R"({"slots": [{"name": "s", "bone": "gone"}]})",
           R"({"attachments": [{"name": "a", "vertices": [[1]]}]})",
           R"({"attachments": [{"name": "a", "vertices": [[1, "2"]]}]})",
           R"({"attachments": [{"name": "a", "vertices": [1, 2]}]})",
           R"({"attachments": [5]})",
           R"({"animations": ["A"]})",
           R"({"bones": [{"name": "r"}], "name": "\ud800"})",
       }) {
    SCOPED_TRACE(text);
    std::string error;
    auto read = platform::rig::ReadSkeletonData(text, &error);
    EXPECT_EQ(Describe(read.get()), Describe(RefSkeleton(text).get()));
    // The message must go with the result both ways: one for each refusal, none after a success.
    EXPECT_EQ(read == nullptr, !error.empty()) << error;
  }
}

// Covers oddities in the parts around the skeleton: a doubled scale, a lone text for a list, a
// number list with a text in it, a width with a fraction.
TEST(RigFileRead, AnOddRigFileReadsAsThePlainReadingDoes) {
  const std::string file = R"({"name": "R", "scale": 2, "scale": 0.5, "mix": {"from": "Idle", "to": ["Run"],
      "duration": [1, 0.1, "x"], "default": 0}, "atlases": [{"name": "A", "text": "p.png\nBody\n",
      "materials": [{"name": "M", "texture": {"name": "T", "width": 2.9, "height": 1, "color": "0000ff80"}},
      {"name": "bare"}]}], "skeleton": {"name": "S", "bones": [{"name": "r", "x": 0.30000001192092896}],
      "animations": [{"name": "A", "duration": 1, "events": [{"name": "e", "time": 0.5}]}]}})";
  auto rig = std::dynamic_pointer_cast<RigDataAsset>(RigDataAsset::Read("R_RigData.asset", file, nullptr));
  ASSERT_TRUE(rig);
  // Written out by hand because RefRest() would throw on the "x" among the durations, which the
  // reader takes as 0. The last scale, 0.5, counts; width 2.9 is cut to 2; "0000ff80" is 65408.
  EXPECT_EQ(DescribeRest(*rig), "R 0.5#1056964608 mix 0#0 from Idle to Run 1#1065353216 0.1#1036831949 0#0\n"
                                "atlas A p.png\nBody\n material M T 2x1 65408 material bare");
  const std::string expected = Describe(RefSkeleton(json::parse(file).at("skeleton")).get());
  EXPECT_EQ(Describe(rig->GetSkeletonData().get()), expected);
  // Reads the kept skeleton text a second time, so 0.30000001192092896 has to come back as the
  // same float from there too.
  EXPECT_EQ(Describe(platform::rig::ReadSkeletonData(rig->SkeletonJson()->Text()).get()), expected);

  // A skeleton given as a text of its own is read from that text.
  const std::string inText = R"({"name": "R", "skeleton": "{\"bones\": [{\"name\": \"r\", \"y\": 2.5}]}"})";
  rig = std::dynamic_pointer_cast<RigDataAsset>(RigDataAsset::Read("R_RigData.asset", inText, nullptr));
  ASSERT_TRUE(rig);
  // The inner text with its escapes resolved, otherwise character for character as given.
  EXPECT_EQ(rig->SkeletonJson()->Text(), R"({"bones": [{"name": "r", "y": 2.5}]})");
  EXPECT_EQ(Describe(rig->GetSkeletonData().get()), Describe(RefSkeleton(rig->SkeletonJson()->Text()).get()));

  // Each row pairs a text with the start of its message. In the second, the later "skeleton"
  // counts, and 5 is not one. A width of "8" is malformed, being a text, while -1 is a number and
  // fails on its range.
  for (const auto& [text, why] : std::vector<std::pair<std::string, std::string>>{
           {R"({"skeleton": "not json"})", "the skeleton is not a JSON object"},
           {R"({"skeleton": {}, "skeleton": 5})", "rig data has no skeleton"},
           {R"({"skeleton": {}, "atlases": [{"materials": [{"texture": {"width": "8"}}]}]})", "rig data is malformed"},
           {R"({"skeleton": {}, "atlases": [{"materials": [{"texture": {"width": -1}}]}]})", "texture size out of range"},
           {R"({"skeleton": {}, "atlases": ["A"]})", "rig data is malformed"},
           {R"({"skeleton": {"attachments": [{"name": "b", "vertices": [[1]]}]}})",
            "attachment b: a vertex is not two numbers"},
       }) {
    std::string error;
    EXPECT_EQ(RigDataAsset::Read("R_RigData.asset", text, &error), nullptr) << text;
    // Compares only the beginning, so the message may go on with details; a shorter message fails
    // the comparison.
    EXPECT_EQ(error.substr(0, why.size()), why) << text;
  }
}

}  // namespace
