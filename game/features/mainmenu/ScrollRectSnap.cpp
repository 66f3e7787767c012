/*
 * Turns drags and tab choices into one selected page, _minRectNum, and eases the panel towards it.
 * StartDrag arms the gesture check, and the first SnapScroll after EndDrag runs it once; a flick
 * changes the page there, while a slow drag is settled by SelectNearest on the following frames.
 * Initialize must come first, as it sizes the distance lists and places the panel.
 */
#include "game/features/mainmenu/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

ScrollRectSnap::ScrollRectSnap(std::function<void(int)> snapCallback, const ScrollRectModel& model,
                               int startRectIndex, float lerpSpeed, float time,
                               float scrollSensitivity)
    : _panel(model.Panel),
      _rects(model.Rects),
      _center(model.Center),
      _snapCallback(std::move(snapCallback)),
      _lerpSpeed(lerpSpeed),
      _defaultLerpSpeed(lerpSpeed),
      _startRectIndex(startRectIndex),
      _minRectNum(startRectIndex),
      _scrollSensitivity(scrollSensitivity),
      _timeSensitivity(time) {}

void ScrollRectSnap::Initialize() {
    const size_t count = _rects.size();
    _rectsdistance.assign(count, 0.0f);
    _distReposition.assign(count, 0.0f);
    engine::ui::RectTransform* panel = _panel.Get();
    if (count < 2 || !panel || !_rects[0] || !_rects[1])
        return;
    // The step is cut to a whole number: slots 1080.6 apart give 1080, so page 2 starts the panel
    // at -2160. LerpToRect closes the small gap, as its target comes from the slot's own position.
    _rectDistance = static_cast<int>(
        std::abs(_rects[1]->anchoredPosition().x - _rects[0]->anchoredPosition().x));
    _startRectIndex = std::clamp(_startRectIndex, 0, static_cast<int>(count) - 1);
    _minRectNum = _startRectIndex;
    panel->SetAnchoredPosition({-static_cast<float>(_rectDistance * _startRectIndex), 0.0f});
    // With the start page already current, the first LerpToRect does not report it as a change.
    CurrentItem = _rects[static_cast<size_t>(_startRectIndex)];
}

void ScrollRectSnap::SnapScroll(const Pointer& pointer) {
    engine::ui::RectTransform* panel = _panel.Get();
    if (!panel || _rects.size() < 2)
        return;
    if (pointer.pressedThisFrame) {
        _swipeStartPosition = pointer.position;
        _tapTime = pointer.time;
    }
    if (_targetNearestButton && _center) {
        const float centre = _center->transform().Position().x;
        for (size_t i = 0; i < _rects.size(); ++i) {
            const float x = _rects[i] ? _rects[i]->transform().Position().x : centre;
            _distReposition[i] = centre - x;
            _rectsdistance[i] = std::abs(_distReposition[i]);
        }
    }
    // _deltaTime keeps the value of the last gesture. After a 0.2 s flick, with a limit of 0.35,
    // SelectNearest never runs and cannot undo the turn; after a 0.5 s drag it runs each frame
    // until StopTargetingNearest.
    if (!_dragging && !_isIndexUpdate) {
        EvaluateGesture(pointer);
    } else if (_targetNearestButton && _deltaTime >= _timeSensitivity && !_dragging &&
               _isInitialized) {
        SelectNearest();
    }
    if (!_dragging && !pointer.held) {
        const auto& selected = _rects[static_cast<size_t>(_minRectNum)];
        LerpToRect(selected ? -selected->anchoredPosition().x : 0.0f, pointer.frameTime);
    }
}

void ScrollRectSnap::EvaluateGesture(const Pointer& pointer) {
    // Screen pixels run down; the gesture's directions are the player's, with up as up.
    glm::vec2 d = pointer.position - _swipeStartPosition;
    d.y = -d.y;
    _swipeDirection = GetDragDirection(d);
    _deltaTime = std::abs(pointer.time - _tapTime);
    // A move from x 500 to 380 in 0.2 s is a Left flick, so page 2 becomes 3; on the last page it
    // changes nothing. A mostly vertical move gives Up or Down and turns no page.
    if (std::abs(d.x) > kFlickDistance && _deltaTime < _timeSensitivity) {
        const int last = static_cast<int>(_rects.size()) - 1;
        if (_swipeDirection == DraggedDirection::Left && _minRectNum < last)
            ++_minRectNum;
        else if (_swipeDirection == DraggedDirection::Right && _minRectNum > 0)
            --_minRectNum;
    }
    // Closes the gesture, so one release turns at most one page; StartDrag opens the next.
    _isIndexUpdate = true;
}

void ScrollRectSnap::SelectNearest() {
    const float nearest = *std::min_element(_rectsdistance.begin(), _rectsdistance.end());
    // Ties go to the later page, as the walk keeps the last match.
    for (size_t i = 0; i < _rectsdistance.size(); ++i) {
        // With a tolerance of 0.2, distances of 540.0 and 540.1 for pages 1 and 2 both match, and
        // page 2 wins.
        if (std::abs(nearest - _rectsdistance[i]) < _scrollSensitivity)
            _minRectNum = static_cast<int>(i);
    }
}

void ScrollRectSnap::LerpToRect(float target, float frameTime) {
    engine::ui::RectTransform* panel = _panel.Get();
    // At speed 10 a 0.016 s frame covers 0.16 of the remaining way. The clamp makes a frame longer
    // than 0.1 s land on the target instead of passing it.
    const float t = std::clamp(frameTime * _lerpSpeed, 0.0f, 1.0f);
    const auto& selected = _rects[static_cast<size_t>(_minRectNum)];
    // CurrentItem still holds the old page here, so the callback fires once per change and not on
    // every frame of the slide.
    if (selected.Get() != CurrentItem.Get() && _snapCallback)
        _snapCallback(_minRectNum);
    CurrentItem = selected;
    glm::vec2 position = panel->anchoredPosition();
    position.x += (target - position.x) * t;
    // Each step covers only a share of what is left, so without this the panel would creep on
    // without quite arriving.
    if (std::abs(target - position.x) < kSnapDistance)
        position.x = target;
    panel->SetAnchoredPosition(position);
}

// Only selects; the panel moves in later SnapScroll calls. With four pages, index 9 becomes 3.
void ScrollRectSnap::GoToRect(int index) {
    _minRectNum = std::clamp(index, 0, static_cast<int>(_rects.size()) - 1);
}

void ScrollRectSnap::StartDrag() {
    _dragging = true;
    _targetNearestButton = true;
    _isInitialized = true;
    _isIndexUpdate = false;
    _lerpSpeed = _defaultLerpSpeed;
    CanSnap = false;
}

void ScrollRectSnap::EndDrag() {
    _dragging = false;
    CanSnap = true;
}

// Expects y to grow upwards. The longer axis decides, and equal axes count as vertical. A vector
// of almost no length is not normalized, which would divide by zero, and comes out as Down.
DraggedDirection ScrollRectSnap::GetDragDirection(glm::vec2 dragVector) {
    const glm::vec2 direction =
        glm::length(dragVector) > 0.00001f ? glm::normalize(dragVector) : glm::vec2(0.0f);
    if (std::abs(direction.x) > std::abs(direction.y))
        return direction.x > 0.0f ? DraggedDirection::Right : DraggedDirection::Left;
    return direction.y > 0.0f ? DraggedDirection::Up : DraggedDirection::Down;
}
