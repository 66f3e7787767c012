/*
 * Measures and builds the polylines that ropes are laid along, with no state between calls. Arc
 * length is the common measure: points are spread by distance walked along a line, and a line too
 * short for its rope gives way to a circular arc of the rope's length. RopeLayout makes that
 * choice and leaves the arc to SlackPath.
 */
#include "engine/rope/RopePath.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine::rope {

float PathLength(std::span<const glm::vec3> path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

std::vector<glm::vec3> Resample(std::span<const glm::vec3> path, int count) {
    // At least two points also keeps count - 1 from being zero below.
    count = std::max(count, 2);
    std::vector<glm::vec3> out;
    out.reserve(size_t(count));
    if (path.empty())
        return std::vector<glm::vec3>(size_t(count), glm::vec3(0.0f));
    const float total = PathLength(path);
    size_t segment = 0;
    float walked = 0.0f;  // arc length at the start of `segment`
    for (int i = 0; i < count; ++i) {
        const float target = total * float(i) / float(count - 1);
        // Targets never decrease, so the walk continues from the previous point. It stops at the
        // last segment even if rounding puts the target past the end. For points at 0, 1 and 4 on
        // a line and count 3, the second target is 2: segment 1 starts at 1, t is 1/3 and the
        // point lands at 2.
        while (segment + 2 < path.size() &&
               walked + glm::distance(path[segment], path[segment + 1]) < target) {
            walked += glm::distance(path[segment], path[segment + 1]);
            ++segment;
        }
        if (path.size() == 1) {
            out.push_back(path[0]);
            continue;
        }
        const float length = glm::distance(path[segment], path[segment + 1]);
        // Repeated points give a segment of length zero, which must not be divided by.
        const float t = length > 0.0f ? std::clamp((target - walked) / length, 0.0f, 1.0f) : 0.0f;
        out.push_back(glm::mix(path[segment], path[segment + 1], t));
    }
    out.back() = path.back();
    return out;
}

std::vector<glm::vec3> SlackPath(const glm::vec3& start, const glm::vec3& end, float length,
                                 const glm::vec3& up, int points) {
    points = std::max(points, 2);
    const glm::vec3 chord = end - start;
    const float c = glm::length(chord);
    std::vector<glm::vec3> out(static_cast<size_t>(points));
    glm::vec3 side = c > 0.0f ? glm::cross(up, chord / c) : glm::vec3(0.0f);
    // Coinciding ends or a chord along `up` leave no sideways direction, and a length within 0.01%
    // of the chord leaves hardly any slack. The line returned is then as long as the chord,
    // whatever length was asked for.
    if (glm::length(side) < 1e-6f || length <= c * 1.0001f) {
        for (int i = 0; i < points; ++i)
            out[size_t(i)] = glm::mix(start, end, float(i) / float(points - 1));
        return out;
    }
    side = glm::normalize(side);
    // Solve arc length L = 2 R theta with chord c = 2 R sin(theta) for the half angle theta by
    // Newton's method on f(theta) = sin(theta) / theta - c / L (monotonic on (0, pi)).
    const float ratio = c / length;
    // For a chord of 1.8 and a length of 2 the ratio is 0.9: the guess is about 0.775, the
    // solution about 0.787 and the radius below about 1.27.
    float theta = std::sqrt(6.0f * (1.0f - ratio));  // from sin(x)/x ~ 1 - x^2/6
    theta = std::clamp(theta, 1e-3f, glm::pi<float>() - 1e-3f);
    for (int i = 0; i < 20; ++i) {
        const float f = std::sin(theta) / theta - ratio;
        const float df = (theta * std::cos(theta) - std::sin(theta)) / (theta * theta);
        if (df == 0.0f)
            break;
        theta = std::clamp(theta - f / df, 1e-3f, glm::pi<float>() - 1e-3f);
    }
    const float radius = length / (2.0f * theta);
    const glm::vec3 mid = (start + end) * 0.5f;
    // Past a half circle the cosine is negative, which moves the centre to the bulging side of the
    // chord without a separate case.
    const glm::vec3 center = mid - side * (radius * std::cos(theta));
    const glm::vec3 along = chord / c;
    for (int i = 0; i < points; ++i) {
        const float angle = -theta + 2.0f * theta * float(i) / float(points - 1);
        out[size_t(i)] =
            center + side * (radius * std::cos(angle)) + along * (radius * std::sin(angle));
    }
    // The computed ends carry rounding errors; callers get the exact points.
    out.front() = start;
    out.back() = end;
    return out;
}

std::vector<glm::vec3> RopeLayout(std::span<const glm::vec3> path, float restLength,
                                  const glm::vec3& up, int points) {
    // Straight within this fraction of its length: slack along it could not buckle.
    constexpr float kStraightness = 1e-4f;
    std::vector<glm::vec3> line(path.begin(), path.end());
    if (path.size() < 2)
        return line;
    const float length = PathLength(path);
    const float chord = glm::distance(path.front(), path.back());
    // A polyline is never shorter than its chord, so nearly equal lengths mean it is straight. For
    // a rope of 1.2, a straight path of 1 is bowed, while a bent path of 1.1 over a chord of 1 is
    // kept.
    if (length < restLength && length <= chord * (1.0f + kStraightness)) {
        line = SlackPath(path.front(), path.back(), restLength, up, points);
    }
    return line;
}

}  // namespace engine::rope
