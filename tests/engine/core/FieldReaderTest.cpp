// Numbers in templates are read finite and within what their type and their field allow; anything
// else is reported with the template, the path and what was expected, and the fallback used.

#include "engine/core/FieldReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/rope/RopeActor.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"

namespace {

using engine::FieldReader;
using json = nlohmann::json;

// One reading of a field "v" and its expected outcome. Integers, vector components and list sizes
// all pass through float, so a single table can hold every kind of read.
struct NumberCase {
    const char* field;  // JSON text of the field "v"
    std::function<float(const FieldReader&)> read;
    float expected;
    const char* message;  // logged, or "" when the value is taken
};

// A rejected row expects the fallback passed in its own lambda, which differs from the numbers in
// its JSON so the two can't be confused. For example, 10000000000 is above 2147483647, so Int
// gives back 3. The lowest int, -2147483648, is a power of two and survives the cast to float
// exactly.
const NumberCase kNumberCases[] = {
    {"10000000000", [](const FieldReader& f) { return float(f.Int("v", 3)); }, 3,
     "t: /o/v: expected a whole number from -2147483648 to 2147483647"},
    {"18446744073709551615", [](const FieldReader& f) { return float(f.Int("v", 3)); }, 3,
     "expected a whole number from -2147483648 to 2147483647"},
    {"-2147483648", [](const FieldReader& f) { return float(f.Int("v", 3)); }, -2147483648.0f, ""},
    {"1e300", [](const FieldReader& f) { return f.Float("v", 2); }, 2,
     "t: /o/v: expected a number from -3.4e38 to 3.4e38"},
    {"[0, 1e39, 0]",
     [](const FieldReader& f) {
         // The middle entry, 1e39, is the one that doesn't fit a float, so y is the component to
         // look at: 4 comes from the fallback.
         return f.Vec3("v", {4, 4, 4}).y;
     },
     4, "t: /o/v: expected [x, y, z]"},
    {"[1e39]", [](const FieldReader& f) { return float(f.Floats("v").size()); }, 0,
     "t: /o/v/0: expected a number from -3.4e38 to 3.4e38"},
    {"1e300", [](const FieldReader& f) { return f.PositiveFloat("v", 1, FieldReader::kMaxLength); },
     1, "expected a value above 0, up to 1000"},
    {"0", [](const FieldReader& f) { return f.PositiveFloat("v", 1, FieldReader::kMaxLength); }, 1,
     "expected a value above 0, up to 1000"},
    {"0.07", [](const FieldReader& f) { return f.PositiveFloat("v", 1, FieldReader::kMaxLength); },
     0.07f, ""},
    {"-0.5", [](const FieldReader& f) { return f.NonNegativeFloat("v", 1); }, 1,
     "expected a value of 0 or more"},
    {"180", [](const FieldReader& f) { return f.FloatInRange("v", 60, 1, 179); }, 60,
     "t: /o/v: expected a number from 1 to 179"},
    {"[1, -1, 1]",
     [](const FieldReader& f) {
         // Here y is the -1 that lies below the minimum of 0, so the result is the fallback's 2.
         return f.Vec3InRange("v", {2, 2, 2}, 0, FieldReader::kMaxLength).y;
     },
     2, "t: /o/v: expected [x, y, z], each from 0 to 1000"},
};

// Runs each row through a reader named "t" at path "/o", which is where the "t: /o/v" in the
// messages comes from.
TEST(FieldReaderTest, NumbersAreFiniteAndWithinTheirTypeAndRange) {
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.field);
        // A new capture for each row keeps the entry counts below from including messages of
        // earlier rows.
        engine::LogCapture log;
        // 1e300 and 1e39 fit the double that the parser stores, so parsing succeeds and the
        // reader's own bounds are what reject them.
        const json object = json::parse(std::string("{\"v\": ") + c.field + "}");
        const FieldReader reader(object, "t", "/o", nullptr);
        EXPECT_EQ(c.read(reader), c.expected);
        if (*c.message == '\0') {
            EXPECT_TRUE(log.Entries().empty());
        } else {
            // Exactly one message is allowed per bad value. This must be an ASSERT because the
            // next line reads the first entry; a failure also ends the loop, leaving later rows
            // unchecked.
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_TRUE(log.Contains(c.message)) << log.Entries()[0].message;
        }
    }
}

// Fields that were taken silently: a pin a billion units up, a huge rope radius, a field of view
// no camera has, a negative font size. Each keeps its default.
class BoundedComponentFieldsTest : public testing_support::EngineFixture {};

// Takes the same bounds through a whole template: each bad field must fall back by itself without
// stopping the object or its components from being made.
TEST_F(BoundedComponentFieldsTest, SizesRadiiAnglesAndFontSizesKeepTheirDefaultWhenOutOfBounds) {
    engine::LogCapture log;
    // The messages below name components by their place in this array, so reordering them changes
    // the expected paths. The scale has only one bad entry, its z.
    const json tree = json::parse(R"({
        "name": "Bad",
        "transform": {"position": [0, 1e9, 0], "scale": [1, 1, -1e6]},
        "components": [
            {"type": "RopeActor", "radius": 1e300},
            {"type": "Camera", "fieldOfView": 1e300},
            {"type": "Label", "fontSize": -12, "fontSizeMax": 1e9}
        ]
    })");
    engine::GameObject& bad =
        engine::Instantiate(engine::Template("levels/Bad", std::make_shared<json>(tree)));
    // Comparing with a newly made component, not a literal, keeps the test valid when a default
    // changes.
    EXPECT_EQ(bad.GetComponent<engine::RopeActor>()->definition.radius,
              engine::RopeActor().definition.radius);
    EXPECT_EQ(bad.GetComponent<engine::Camera>()->fieldOfView, engine::Camera().fieldOfView);
    EXPECT_EQ(bad.GetComponent<engine::ui::Label>()->fontSize, engine::ui::Label().fontSize);
    EXPECT_EQ(bad.GetComponent<engine::ui::Label>()->fontSizeMax, engine::ui::Label().fontSizeMax);
    EXPECT_EQ(bad.transform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(bad.transform().LocalScale(), glm::vec3(1.0f));
    // Messages start with the template's name, "levels/Bad", not the object's name, "Bad". Their
    // order and total number are not checked here.
    for (const char* message : {"levels/Bad: /transform/position: expected [x, y, z], each from "
                                "-1000 to 1000",
                                "levels/Bad: /transform/scale: expected [x, y, z], each from -1000 "
                                "to 1000",
                                "levels/Bad: /components/0/radius: expected a value above 0",
                                "levels/Bad: /components/1/fieldOfView: expected a number from 1 "
                                "to 179",
                                "levels/Bad: /components/2/fontSize: expected a value above 0",
                                "levels/Bad: /components/2/fontSizeMax: expected a value above 0, "
                                "up to 2436"}) {
        EXPECT_TRUE(log.Contains(message)) << message;
    }
}

}  // namespace
