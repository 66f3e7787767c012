/*
 * Builds a display board from engine objects, with no game rules behind it. BuildDemoBoard lays
 * the board and slots, then turns each rope description into two pins and a tube mesh, and adds
 * the camera, light and optional extras under one root object. The small board is a fixed, still
 * arrangement; the heavy one has twelve ropes whose meshes are rebuilt each frame, which loads the
 * renderer as simulated ropes would. The optional preview is a separate little scene on its own
 * layer, drawn into a texture that PreviewInset then puts on the overlay.
 */
#include "app/window/DemoBoard.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/Bursts.h"
#include "engine/render/art/RopePalette.h"
#include "engine/render/art/Shapes.h"

using engine::art::ArtLibrary;

namespace {

constexpr float kPinTop = 0.33f;  // where a rope leaves its pin
constexpr float kRopeRadius = 0.07f;
constexpr int kRopeSides = 12;
// One texture repeat per two circumferences keeps the rope maps' texels square.
constexpr float kRopeUvRepeat = 2.0f * 6.2831853f * kRopeRadius;

struct DemoRope {
    glm::vec2 from, to;          // slot positions (x, z)
    std::string color;           // palette name
    std::string pattern;         // rope skin pattern
    std::string pin;             // pin style
    std::vector<glm::vec3> via;  // points the rope passes between its pins (over, under, round)
};

// Rebuilds a rope's tube every frame with a slight sway, as a simulated rope's mesh is.
class SwayingRope final : public engine::Component {
public:
    // The points at rest. LateUpdate bends a copy, so the sway is always measured from here and
    // never adds up from frame to frame.
    std::vector<glm::vec3> controlPoints;
    // The same object the rope's MeshRenderer holds, rewritten in place each frame. It must be set
    // before the first LateUpdate, which dereferences it unchecked.
    std::shared_ptr<engine::MeshData> mesh;
    // Offset in radians that keeps neighbouring ropes from swaying in step.
    float phase = 0.0f;

    void LateUpdate() override {
        std::vector<glm::vec3> moved = controlPoints;
        const float t = static_cast<float>(engine::Time::time());
        // The first and last points are skipped so that the rope stays on its pins. Writing i + 1
        // < size also copes with an empty list, where size - 1 would wrap round. Each inner point
        // swings 0.02 to either side, and at 2 radians a second a full swing takes about 3.14 s.
        for (size_t i = 1; i + 1 < moved.size(); ++i)
            moved[i].x += 0.02f * std::sin(t * 2.0f + phase + static_cast<float>(i));
        Build(moved, *mesh);
    }

    static void Build(const std::vector<glm::vec3>& points, engine::MeshData& out) {
        engine::art::MeshBuilder builder;
        engine::art::AddTube(builder, engine::art::SmoothPath(points, 8), kRopeRadius, kRopeSides,
                             kRopeUvRepeat);
        // The assignment below replaces the whole mesh, its revision included, so the old number
        // is saved first and raised by one. A mesh at revision 4 comes out at 5, whatever the
        // builder set, which lets a holder of the mesh notice that its contents changed.
        const uint64_t revision = out.revision;
        out = std::move(*builder.Build());
        out.revision = revision + 1;
    }
};

// Creates a named child with a mesh and materials looked up by name in the art library. The
// MeshRenderer is added here, and BuildDemoBoard relies on that when it chains GetComponent on the
// result without a null check.
engine::GameObject& Piece(const std::string& name, engine::Transform& parent,
                          const std::string& mesh, std::vector<std::string> materials,
                          glm::vec3 position) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = ArtLibrary::GetMesh(mesh);
    std::vector<std::shared_ptr<engine::Material>> list;
    for (const std::string& m : materials) list.push_back(ArtLibrary::GetMaterial(m));
    renderer.SetSharedMaterials(std::move(list));
    return object;
}

// Shows a render target in a corner of the screen, as the collection screen shows its preview.
class PreviewInset final : public engine::Component {
public:
    std::shared_ptr<engine::Texture> target;

    void LateUpdate() override {
        // On a screen 1000 wide the picture is 300 square with its corner at x = 688, leaving a
        // margin of 12. The rectangles are queued anew each frame.
        const float size = static_cast<float>(engine::Screen::width()) * 0.3f;
        const glm::vec2 corner(static_cast<float>(engine::Screen::width()) - size - 12.0f, 12.0f);
        auto& overlay = engine::Engine::Current().System<engine::RenderSystem>().overlay();
        // The pale backing goes in before the picture and is 3 units larger on each side, so it
        // shows as a border.
        overlay.AddRect(corner - glm::vec2(3.0f), glm::vec2(size + 6.0f), {1, 1, 1, 0.8f});
        overlay.AddRect(corner, glm::vec2(size), {1, 1, 1, 1}, target);
    }
};

// A rope between two pins on the preview layer, far from the board, seen by its own camera into
// a render target.
void BuildPreview(engine::Transform& parent) {
    // Must match the layer bit that BuildDemoBoard clears from the main camera's mask; otherwise
    // the play camera would no longer be barred from drawing the preview.
    constexpr int kPreviewLayer = 10;
    const glm::vec3 origin(40.0f, 0.0f, 0.0f);
    engine::GameObject& preview = engine::GameObject::Create("Preview", &parent);
    // Collects the drawn parts so that the layer can be set on each of them once they exist; a
    // part added later must join this list, or the preview camera will not see it.
    std::vector<engine::GameObject*> parts;
    for (float x : {-0.8f, 0.8f})
        parts.push_back(&Piece("Pin", preview.transform(), "Pin/Crystal", {"Pin/Orange", "PinTrim"},
                               origin + glm::vec3(x, 0.0f, 0.0f)));
    auto mesh = std::make_shared<engine::MeshData>();
    // The middle point lies at 0.2, below the pin tops at 0.33, so the rope sags. No SwayingRope
    // is attached, so this mesh is built once and stays still.
    SwayingRope::Build(
        {origin + glm::vec3(-0.8f, kPinTop, 0.0f), origin + glm::vec3(0.0f, 0.2f, -0.3f),
         origin + glm::vec3(0.8f, kPinTop, 0.0f)},
        *mesh);
    engine::GameObject& rope = engine::GameObject::Create("Preview Rope", &preview.transform());
    auto& renderer = rope.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetSharedMaterial(ArtLibrary::GetMaterial("Rope/Glowing/Orange"));
    parts.push_back(&rope);
    for (engine::GameObject* part : parts) part->SetLayer(kPreviewLayer);

    engine::GameObject& cameraObject =
        engine::GameObject::Create("Preview Camera", &preview.transform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.cullingMask = engine::Camera::LayerBit(kPreviewLayer);
    // A square target, to match the square that PreviewInset draws; another shape would look
    // stretched there.
    camera.targetTexture = engine::Texture::RenderTarget("Preview", 256, 256);
    camera.backgroundColor = {0.93f, 0.90f, 0.98f, 1.0f};
    camera.fieldOfView = 36.0f;
    // The camera is backed off 4 units along its own line of sight, so position and rotation must
    // use the same direction. Normalised it is about (0, -0.62, 0.78), which puts the camera near
    // (40, 2.7, -3.1).
    const glm::vec3 direction = glm::normalize(glm::vec3(0.0f, -0.8f, 1.0f));
    cameraObject.transform().SetPosition(origin + glm::vec3(0.0f, 0.2f, 0.0f) - direction * 4.0f);
    cameraObject.transform().SetRotation(glm::quatLookAtLH(direction, glm::vec3(0, 1, 0)));
    preview.AddComponent<PreviewInset>().target = camera.targetTexture;
}

// A slot's second coordinate is depth, so it becomes z, and y is left for the height.
glm::vec3 OnBoard(glm::vec2 slot, float y) {
    return {slot.x, y, slot.y};
}

// The via points decide each crossing. Red and Blue meet at (0, -1), where Red passes at 0.16 and
// Blue at 0.36; the gap of 0.2 is more than a rope's thickness of 0.14, so Blue lies clear on top.
std::vector<DemoRope> SmallBoardRopes() {
    // Two pairs of crossing ropes and one round the bolt; heights say who lies on top.
    return {
        {{-1, -2}, {1, 0}, "Red", "Plain", "Classic", {{0.0f, 0.16f, -1.0f}}},
        {{1, -2}, {-1, 0}, "Blue", "Striped", "Peg", {{0.0f, 0.36f, -1.0f}}},
        {{-1, 1}, {1, 2}, "Green", "Dotted", "Hex", {{0.0f, 0.38f, 1.5f}}},
        {{1, 1}, {-1, 2}, "Purple", "Glowing", "Crystal", {{0.0f, 0.16f, 1.5f}}},
        {{0, -2},
         {0, 1},
         "Yellow",
         "Braided",
         "Spool",
         {{0.05f, 0.42f, -1.0f}, {0.32f, 0.18f, 0.5f}}},
    };
}

std::vector<DemoRope> HeavyBoardRopes() {
    // Twelve ropes between random pairs of a 5 × 7 grid, fixed seed so every run is the same.
    std::vector<glm::vec2> slots;
    // Gives 35 slots, the same grid BuildDemoBoard lays out for the heavy board; change the two
    // together, or pins will stand where there is no slot.
    for (int z = -3; z <= 3; ++z)
        for (int x = -2; x <= 2; ++x)
            slots.emplace_back(static_cast<float>(x), static_cast<float>(z));
    std::mt19937 random(7);
    // Shuffling a list of distinct slots and then taking them two by two means no two pins share a
    // slot: twelve ropes use the first 24 entries and leave 11 free. The standard does not fix how
    // shuffle draws its numbers, so another standard library may give another layout.
    std::shuffle(slots.begin(), slots.end(), random);
    // Indexed directly by rope number, so it needs at least as many names as the loop below has
    // ropes. The patterns and pins wrap round instead.
    static const char* const colors[] = {"Blue",      "Cyan", "Green",  "Yellow",
                                         "Orange",    "Pink", "Purple", "Red",
                                         "DarkGreen", "Blue", "Red",    "Yellow"};
    static const char* const patterns[] = {"Plain", "Striped", "Braided", "Dotted", "Glowing"};
    static const char* const pins[] = {"Classic", "Peg", "Hex", "Crystal", "Spool"};
    std::vector<DemoRope> ropes;
    for (int i = 0; i < 12; ++i) {
        const glm::vec2 a = slots[static_cast<size_t>(2 * i)],
                        b = slots[static_cast<size_t>(2 * i + 1)];
        const glm::vec2 mid = (a + b) * 0.5f;
        // Pattern and pin use the same index, so each pattern keeps its pin style: rope 7 is
        // Braided on Hex pins. The middle heights climb in steps of 0.03 from 0.15 to 0.36 and
        // start again at rope 8, which spreads the crossing ropes over eight levels.
        ropes.push_back({a,
                         b,
                         colors[i],
                         patterns[i % 5],
                         pins[i % 5],
                         {{mid.x, 0.15f + 0.03f * static_cast<float>(i % 8), mid.y}}});
    }
    return ropes;
}

}  // namespace

// Everything made here hangs below the returned root, directly or through a rope or the preview,
// so the caller can handle the board as one object.
engine::GameObject& BuildDemoBoard(const DemoBoardSettings& settings) {
    engine::GameObject& root = engine::GameObject::Create(settings.heavy ? "Heavy Board" : "Board");
    engine::Transform& board = root.transform();
    // The slots are one unit apart, and the board reaches one unit past the outermost ones: the
    // small board's slots span 2 by 4 on a 4 by 6 board, the heavy one's 4 by 6 on a 6 by 8 board.
    const float width = settings.heavy ? 6.0f : 4.0f;
    const float depth = settings.heavy ? 8.0f : 6.0f;
    const int halfX = settings.heavy ? 2 : 1;
    const int halfZ = settings.heavy ? 3 : 2;

    // The size is part of the mesh name, Board/4x6 or Board/6x8, so a new size also needs a mesh
    // of that name in the art library.
    Piece("Board", board,
          "Board/" + std::to_string(static_cast<int>(width)) + "x" +
              std::to_string(static_cast<int>(depth)),
          {"Board"}, {0, 0, 0});
    for (int z = -halfZ; z <= halfZ; ++z) {
        for (int x = -halfX; x <= halfX; ++x)
            Piece("Slot", board, "Slot", {"Slot", "SlotHole"}, OnBoard({x, z}, 0.0f));
    }

    const std::vector<DemoRope> ropes = settings.heavy ? HeavyBoardRopes() : SmallBoardRopes();
    for (size_t i = 0; i < ropes.size(); ++i) {
        const DemoRope& rope = ropes[i];
        engine::GameObject& ropeObject = engine::GameObject::Create("Rope " + rope.color, &board);
        for (glm::vec2 end : {rope.from, rope.to})
            Piece("Pin", ropeObject.transform(), "Pin/" + rope.pin,
                  {"Pin/" + rope.color, "PinTrim"}, OnBoard(end, 0.0f));
        // The path runs pin top, via points, pin top, which is the order SwayingRope expects when
        // it holds the two ends still.
        std::vector<glm::vec3> points{OnBoard(rope.from, kPinTop)};
        points.insert(points.end(), rope.via.begin(), rope.via.end());
        points.push_back(OnBoard(rope.to, kPinTop));

        auto mesh = std::make_shared<engine::MeshData>();
        SwayingRope::Build(points, *mesh);
        auto& renderer = ropeObject.AddComponent<engine::MeshRenderer>();
        renderer.mesh = mesh;
        renderer.SetSharedMaterial(
            ArtLibrary::GetMaterial("Rope/" + rope.pattern + "/" + rope.color));
        // The component shares the mesh given to the renderer above, so its rebuilds show without
        // touching the renderer. The small board's ropes get no component and keep the shape just
        // built.
        if (settings.heavy) {
            auto& sway = ropeObject.AddComponent<SwayingRope>();
            sway.controlPoints = points;
            sway.mesh = mesh;
            sway.phase = static_cast<float>(i);
        }
    }

    if (!settings.heavy) {
        Piece("Bolt", board, "Bolt", {"Bolt"}, {0.45f, 0.0f, 0.5f});
        // The slot the held pin came from glows; a free slot it may go to is outlined.
        Piece("Highlight", board, "SlotHighlight", {"SlotHighlight"}, OnBoard({0, 2}, 0.0f))
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = false;
        Piece("Outline", board, "SlotOutline", {"SlotOutline"}, OnBoard({-1, -1}, 0.0f))
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = false;
    }

    // The play camera: above and in front of the board, tilted about 65 degrees down, far
    // enough back for the board's width to fit the portrait screen.
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera", &board);
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    // Draws every layer except 10, the one BuildPreview puts its parts on.
    camera.cullingMask = engine::Camera::kEverything & ~engine::Camera::LayerBit(10);
    camera.backgroundTexture = ArtLibrary::GetTexture("Background/" + settings.background);
    // The small board's camera ends up near (0, 8.2, -3.6) and the heavy one's near (0, 11.8,
    // -5.3), both looking at the same target. Changing the distance therefore moves the camera
    // along its line of sight without shifting the aim.
    const float tilt = glm::radians(65.0f);
    const float distance = settings.heavy ? 13.0f : 9.0f;
    const glm::vec3 target(0.0f, 0.0f, 0.2f);
    const glm::vec3 direction(0.0f, -std::sin(tilt), std::cos(tilt));
    cameraObject.transform().SetPosition(target - direction * distance);
    cameraObject.transform().SetRotation(glm::quatLookAtLH(direction, glm::vec3(0, 1, 0)));

    engine::GameObject& lightObject = engine::GameObject::Create("Light", &board);
    auto& light = lightObject.AddComponent<engine::Light>();
    light.intensity = 0.8f;
    // From above, behind and to the left: shadows fall towards the player and to the right,
    // where the camera sees them beside the ropes instead of hidden under them.
    lightObject.transform().SetLocalEulerAngles({55.0f, 160.0f, 0.0f});
    if (settings.preview)
        BuildPreview(board);
    if (settings.bursts) {
        engine::GameObject& confetti = engine::GameObject::Create("Confetti", &board);
        confetti.transform().SetLocalPosition({0.0f, 0.5f, -2.5f});
        auto& thrown = confetti.AddComponent<engine::ParticleEmitter>();
        // The burst is assigned before Play, so the emitter starts with its settings in place; the
        // sparks below follow the same order.
        thrown.burst = engine::art::ConfettiBurst();
        thrown.Play();
        engine::GameObject& untangle = engine::GameObject::Create("Untangle Burst", &board);
        untangle.transform().SetLocalPosition({1.0f, 0.4f, 2.0f});
        auto& sparks = untangle.AddComponent<engine::ParticleEmitter>();
        // Takes its colour from the shared rope palette, so the sparks match a rope colour rather
        // than one chosen here.
        sparks.burst = engine::art::UntangleBurst(engine::art::RopeColorAt(6).color);
        sparks.Play();
    }
    return root;
}
