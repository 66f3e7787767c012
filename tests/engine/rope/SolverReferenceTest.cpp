// The rope solver against references nobody here wrote, at the game's own step and settings: the
// analytic catenary, a settled rope displaced and released, free fall at several substep counts,
// a pendulum's period, and a coarse frame. Each case prints its figures as a table row (the
// reference table of bench/README.md):
//
//   build/release/tests/knotfall_engine_tests --gtest_filter='SolverReference*'
//
// The step is the engine's fixed step (engine/core/Time.h), the solver's settings and the rope's
// size, mass and stiffness are the game's defaults (SolverSettings.h, RopeDef.h, with the radius
// of assets/pieces/Rope.json, which is RopeDef's): nothing here restates them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/rope/Solver.h"
#include "tests/engine/rope/SolverTestRopes.h"

namespace {

using engine::rope::RopeDef;
using engine::rope::RopeId;
using engine::rope::Solver;
using engine::rope::SolverSettings;
using namespace rope_test;

// The game's settings with no board, and without the settling of slow ropes, which stands in
// for losses the ideal rope these references describe does not have.
SolverSettings InTheAir(int substeps = SolverSettings{}.substeps) {
    SolverSettings settings;
    settings.board = false;
    settings.settlingDamping = 0.0f;
    settings.substeps = substeps;
    return settings;
}

float Spacing() {
    const RopeDef def;
    return def.spacing != 0.0f ? def.spacing : 1.5f * def.radius;
}

void Row(const std::string& reference, const std::string& figure, double value,
         const std::string& bound) {
    std::printf("| %s | %s | %.4g | %s |\n", reference.c_str(), figure.c_str(), value,
                bound.c_str());
}

// --- The catenary ---------------------------------------------------------------------------

// The parameter a of the catenary y = a cosh(x / a) of length `length` over `span`.
double CatenaryParameter(double span, double length) {
    double lo = 1e-4 * span, hi = 1e4 * span;
    for (int i = 0; i < 200; ++i) {
        const double a = std::sqrt(lo * hi);
        if (2.0 * a * std::sinh(span / (2.0 * a)) > length)
            lo = a;
        else
            hi = a;
    }
    return std::sqrt(lo * hi);
}

double CatenarySag(double span, double length) {
    const double a = CatenaryParameter(span, length);
    return a * (std::cosh(span / (2.0 * a)) - 1.0);
}

// `count` points at equal arc lengths along the catenary between (-span/2, height) and
// (span/2, height), in the x-y plane.
std::vector<glm::vec3> CatenaryPath(double span, double length, double height, int count) {
    const double a = CatenaryParameter(span, length);
    std::vector<glm::vec3> points;
    for (int k = 0; k < count; ++k) {
        // Arc length from the middle s = a sinh(x / a).
        const double s = length * (double(k) / double(count - 1) - 0.5);
        const double x = a * std::asinh(s / a);
        const double y = height - (a * std::cosh(span / (2.0 * a)) - a * std::cosh(x / a));
        points.push_back({float(x), float(y), 0.0f});
    }
    return points;
}

struct Hanging {
    Solver solver;
    RopeId rope;
    double span;
    double height;

    Hanging(int particles, double slackRatio, double height_, const SolverSettings& settings)
        : solver(settings), height(height_) {
        const double length = double(particles - 1) * Spacing();
        span = length / slackRatio;
        RopeDef def;
        def.path = CatenaryPath(span, length, height, particles);
        def.restLength = float(length);
        rope = solver.CreateRope(def);
    }
    // Steps until the rope sleeps, at most `limit` seconds; the seconds it took.
    double Settle(double limit) {
        const float step = engine::TimeState{}.fixedDeltaTime;
        int steps = 0;
        while (!solver.IsAsleep(rope) && steps * step < limit) {
            solver.Step(step);
            ++steps;
        }
        return steps * step;
    }
    double Stretch() const {
        return double(solver.CurrentLength(rope)) / double(solver.RestLength(rope)) - 1.0;
    }
    double WorstSegment() const {
        const std::vector<glm::vec3> p = Points(solver, rope);
        const double rest = double(solver.RestLength(rope)) / double(p.size() - 1);
        double worst = 0.0;
        for (size_t k = 1; k < p.size(); ++k)
            worst = std::max(worst, double(glm::distance(p[k - 1], p[k])) / rest - 1.0);
        return worst;
    }
    double Sag() const {
        double lowest = height;
        for (const glm::vec3& p : Points(solver, rope)) lowest = std::min(lowest, double(p.y));
        return height - lowest;
    }
    // RMS distance, as a share of the span, from the catenary of the rope's current length.
    double ShapeError() const {
        const double a = CatenaryParameter(span, solver.CurrentLength(rope));
        double sum = 0.0;
        const std::vector<glm::vec3> p = Points(solver, rope);
        for (const glm::vec3& q : p) {
            const double y = height - (a * std::cosh(span / (2.0 * a)) - a * std::cosh(q.x / a));
            sum += (q.y - y) * (q.y - y) + double(q.z) * double(q.z);
        }
        return std::sqrt(sum / double(p.size())) / span;
    }
};

TEST(SolverReference, TheCatenary) {
    struct Case {
        int particles;
        double slackRatio;  // length / span
        double stretch;     // largest stretch, of the whole rope
        double worstSegment;
        double sag;  // largest sag error against the analytic catenary
    };
    const Case cases[] = {
        {40, 1.2, 0.002, 0.005, 0.01},
        {80, 1.2, 0.004, 0.010, 0.02},
        // The game's nearly taut ropes: length = span + the actor's slack (0.1) over 3 units.
        {30, 3.0 / 2.9 * 1.0, 0.002, 0.005, 0.05},
    };
    for (const Case& c : cases) {
        Hanging h(c.particles, c.slackRatio, 2.0, InTheAir());
        const double rest = h.Settle(20.0);
        const std::string name = "catenary, " + std::to_string(c.particles) +
                                 " particles, length " + std::to_string(c.slackRatio).substr(0, 5) +
                                 " x span";
        const double sag = h.Sag() / CatenarySag(h.span, h.solver.RestLength(h.rope));
        Row(name, "sag / analytic", sag, "1 +- " + std::to_string(c.sag).substr(0, 4));
        Row(name, "stretch (per mille)", 1000 * h.Stretch(),
            "<= " + std::to_string(1000 * c.stretch).substr(0, 3));
        Row(name, "worst segment (per mille)", 1000 * h.WorstSegment(),
            "<= " + std::to_string(1000 * c.worstSegment).substr(0, 3));
        Row(name, "shape RMS / span", h.ShapeError(), "<= 1e-3");
        Row(name, "time to rest (s)", rest, "< 20");
        EXPECT_NEAR(sag, 1.0, c.sag) << name;
        EXPECT_LE(h.Stretch(), c.stretch) << name;
        EXPECT_LE(h.WorstSegment(), c.worstSegment) << name;
        EXPECT_LE(h.ShapeError(), 1e-3) << name;
        EXPECT_TRUE(h.solver.IsAsleep(h.rope)) << name;
    }
}

// --- The displaced rope swings back ---------------------------------------------------------

// The angle of the rope's plane (pin line to centroid) from the vertical, in degrees.
double Tilt(const Hanging& h) {
    glm::dvec3 centroid(0.0);
    const std::vector<glm::vec3> p = Points(h.solver, h.rope);
    for (const glm::vec3& q : p) centroid += glm::dvec3(q);
    centroid /= double(p.size());
    return std::atan2(centroid.z, h.height - centroid.y) * 180.0 / 3.14159265358979;
}

TEST(SolverReference, ASettledRopeDisplacedAndReleasedSwingsBackAndSleeps) {
    // The ideal rope, and the game's, whose slow swings are settled (SolverSettings).
    for (const bool settling : {false, true})
        for (const double degrees : {3.0, 6.0, 8.0}) {
            SolverSettings settings = InTheAir();
            if (settling)
                settings.settlingDamping = SolverSettings{}.settlingDamping;
            Hanging h(40, 1.2, 2.0, settings);
            ASSERT_LT(h.Settle(20.0), 20.0);
            // Swing it rigidly about the pin line (the x axis through both pins), release from
            // rest.
            const double angle = degrees * 3.14159265358979 / 180.0;
            for (int p : h.solver.SolverIndices(h.rope)) {
                const glm::vec3 q = h.solver.Position(p);
                const double y = q.y - h.height;
                h.solver.SetPosition(
                    p, {q.x, float(h.height + y * std::cos(angle)), float(-y * std::sin(angle))});
                h.solver.SetVelocity(p, glm::vec3(0.0f));
            }
            // The first steps show whether it swings or stays where it was put.
            const float step = engine::TimeState{}.fixedDeltaTime;
            for (int s = 0; s < 10; ++s) h.solver.Step(step);
            const double early = Tilt(h);
            const double rest = h.Settle(30.0);
            const std::string name = "released at " + std::to_string(int(degrees)) + " degrees" +
                                     (settling ? ", slow swings settled" : "");
            Row(name, "tilt after 10 steps (deg)", early,
                "< " + std::to_string(degrees).substr(0, 3));
            Row(name, "tilt at rest (deg)", std::abs(Tilt(h)), "<= 1");
            Row(name, "time to rest (s)", rest, "< 30");
            EXPECT_LT(early, degrees - 0.05) << name << ": it swings";
            EXPECT_LE(std::abs(Tilt(h)), 1.0) << name;
            EXPECT_TRUE(h.solver.IsAsleep(h.rope)) << name;
        }
}

// --- Free fall -------------------------------------------------------------------------------

// The fall of a body from rest over `t` with the solver's damping (the share `damping` of the
// velocity lost per second): (g / d) (t - (1 - e^(-d t)) / d), and g t^2 / 2 without damping.
double Fall(double g, double damping, double t) {
    if (damping == 0.0)
        return 0.5 * g * t * t;
    return g / damping * (t - (1.0 - std::exp(-damping * t)) / damping);
}

TEST(SolverReference, FreeFallAtAnySubstepCountAndHeight) {
    for (const double damping : {double(SolverSettings{}.damping), 0.0}) {
        for (const int substeps : {8, 16, 32, 64}) {
            for (const float height : {1.0f, 10.0f, 30.0f, 100.0f}) {
                SolverSettings settings = InTheAir(substeps);
                settings.damping = float(damping);
                Solver solver(settings);
                RopeDef def = StraightRope({0, height, 0}, {1.0f, height, 0});
                def.attachStart = def.attachEnd = false;
                const RopeId rope = solver.CreateRope(def);
                const float step = engine::TimeState{}.fixedDeltaTime;
                const int steps = int(std::lround(1.0 / step));
                for (int s = 0; s < steps; ++s) solver.Step(step);
                double y = 0.0;
                for (const glm::vec3& p : Points(solver, rope)) y += p.y;
                y /= double(Points(solver, rope).size());
                const double ratio =
                    (height - y) / Fall(-double(settings.gravity.y), damping, steps * step);
                const std::string name = "free fall, damping " + std::to_string(int(damping)) +
                                         ", " + std::to_string(substeps) + " substeps, from " +
                                         std::to_string(int(height));
                Row(name, "fall / analytic", ratio, "1 +- 0.01");
                EXPECT_NEAR(ratio, 1.0, 0.01) << name;
            }
        }
    }
}

TEST(SolverReference, AHangingRopeComesToRestAtAnySubstepCount) {
    for (const int substeps : {8, 16, 32, 64}) {
        for (const double height : {2.0, 10.0, 30.0}) {
            Hanging h(40, 1.2, height, InTheAir(substeps));
            // Released from a straight line between its pins, well out of equilibrium.
            for (int p : h.solver.SolverIndices(h.rope)) {
                const glm::vec3 q = h.solver.Position(p);
                h.solver.SetPosition(p, {q.x, float(height), 0.0f});
            }
            const double rest = h.Settle(20.0);
            const std::string name = "hanging rope, " + std::to_string(substeps) +
                                     " substeps, at " + std::to_string(int(height));
            Row(name, "time to rest (s)", rest, "< 20");
            Row(name, "stretch (per mille)", 1000 * h.Stretch(), "<= 2");
            EXPECT_TRUE(h.solver.IsAsleep(h.rope)) << name;
            EXPECT_LE(h.Stretch(), 0.002) << name;
        }
    }
}

// --- A pendulum's period ---------------------------------------------------------------------

TEST(SolverReference, APendulumsPeriod) {
    // One link of length 1 pinned at its top, released 10 degrees out: a simple pendulum, whose
    // damped period is 2 pi / sqrt(g / l - d^2 / 4) (with the amplitude's correction, 1 + a^2/16).
    const SolverSettings settings = InTheAir();
    Solver solver(settings);
    const double length = 1.0;
    const double amplitude = 10.0 * 3.14159265358979 / 180.0;
    RopeDef def;
    def.spacing = float(length);
    def.path = {
        {0, 2, 0},
        {float(length * std::sin(amplitude)), float(2.0 - length * std::cos(amplitude)), 0}};
    def.attachEnd = false;
    const RopeId rope = solver.CreateRope(def);
    const int bob = solver.SolverIndices(rope).back();
    const float step = engine::TimeState{}.fixedDeltaTime;
    std::vector<double> crossings;  // times the bob passes the vertical going one way
    float lastX = solver.Position(bob).x;
    for (int s = 1; s < int(10.0 / step) && crossings.size() < 4; ++s) {
        solver.Step(step);
        const float x = solver.Position(bob).x;
        if (lastX > 0.0f && x <= 0.0f)
            crossings.push_back((s - 1 + lastX / (lastX - x)) * step);
        lastX = x;
    }
    Row("pendulum, length 1, 10 degrees", "swings counted (of 3)", double(crossings.size()) - 1.0,
        "3");
    ASSERT_EQ(crossings.size(), 4u) << "it swings";
    const double period = (crossings.back() - crossings.front()) / 3.0;
    const double g = -double(settings.gravity.y);
    const double d = settings.damping;
    const double expected = 2.0 * 3.14159265358979 / std::sqrt(g / length - d * d / 4.0) *
                            (1.0 + amplitude * amplitude / 16.0);
    Row("pendulum, length 1, 10 degrees", "period / analytic", period / expected, "1 +- 0.005");
    EXPECT_NEAR(period / expected, 1.0, 0.005);
}

// --- A coarse frame ---------------------------------------------------------------------------

TEST(SolverReference, ALongFrameNeverBreaksARope) {
    const float fixed = engine::TimeState{}.fixedDeltaTime;
    for (const float frame : {2.0f * fixed, 4.0f * fixed}) {
        // 200 particles between pins, laid out level as an arc bowed sideways: they swing
        // down hard.
        Hanging h(200, 1.2, 2.0, InTheAir());
        const float length = h.solver.RestLength(h.rope);
        h.solver.DestroyRope(h.rope);
        h.rope =
            h.solver.CreateRope(SlackRope({-0.5f * float(h.span), 2.0f, 0.0f},
                                          {0.5f * float(h.span), 2.0f, 0.0f}, length, {0, 1, 0}));
        double worst = 0.0;
        for (int s = 0; s < int(3.0f / frame); ++s) {
            h.solver.Step(frame);
            worst = std::max(worst, h.WorstSegment());
        }
        const std::string name = "200 particles swinging, frames of 1/" +
                                 std::to_string(int(std::lround(1.0 / frame))) + " s";
        Row(name, "worst segment during the swing (%)", 100 * worst, "<= 10");
        Row(name, "stretch at the end (per mille)", 1000 * h.Stretch(), "");
        EXPECT_LE(worst, 0.10) << name;
        // Neighbouring spheres overlap: no gap another rope could slip through.
        EXPECT_LT((1.0 + worst) * h.solver.RestLength(h.rope) / 199.0,
                  2.0 * h.solver.Radius(h.rope))
            << name;
    }
}

}  // namespace
