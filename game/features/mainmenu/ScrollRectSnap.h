#pragma once
// The game menu's pager: a row of full-screen page slots on a panel that slides sideways. A short
// fast swipe (more than 25 pixels in under the flick time, from touch-down to release) turns
// exactly one page; a slower drag settles on the page nearest the centre; a tab selects a page
// outright. While no finger is down the panel approaches the selected page, and the callback hears
// each page as it becomes the current one.
//
// The page area's scroll view moves the panel while a finger drags it and tells the pager when a
// drag starts and ends (StartDrag, EndDrag); the pager reads the pointer itself, from the raw
// input, for the touch-down that starts a gesture.

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

// The pager's parts, as authored on the game menu.
struct ScrollRectModel {
    engine::Handle<engine::ui::RectTransform> Panel;  // moved sideways; the slots are its children
    std::vector<engine::Handle<engine::ui::RectTransform>> Rects;  // the page slots, in page order
    engine::Handle<engine::ui::RectTransform> Center;              // marks the screen's centre
};

class ScrollRectSnap {
public:
    // A finger's gesture this frame, in screen pixels (y down) and seconds of game time.
    struct Pointer {
        bool pressedThisFrame = false;
        bool held = false;
        glm::vec2 position{0.0f};
        float time = 0.0f;
        float frameTime = 0.0f;
    };

    ScrollRectSnap(std::function<void(int)> snapCallback, const ScrollRectModel& model,
                   int startRectIndex, float lerpSpeed, float time, float scrollSensitivity);

    engine::Handle<engine::ui::RectTransform> CurrentItem;
    bool CanSnap = true;

    // Needs at least two page slots; puts the panel on the start page.
    void Initialize();
    // One frame of paging.
    void SnapScroll(const Pointer& pointer);
    // Selects a page for the panel to approach (a tab, a coin button bound to the market).
    void GoToRect(int index);
    void StartDrag();
    void EndDrag();
    static DraggedDirection GetDragDirection(glm::vec2 dragVector);

    int selectedPage() const { return _minRectNum; }
    // Stops choosing the page nearest the centre, until the next drag.
    void StopTargetingNearest() { _targetNearestButton = false; }

private:
    void EvaluateGesture(const Pointer& pointer);
    void SelectNearest();
    void LerpToRect(float target, float frameTime);

    engine::Handle<engine::ui::RectTransform> _panel;
    std::vector<engine::Handle<engine::ui::RectTransform>> _rects;
    engine::Handle<engine::ui::RectTransform> _center;
    std::function<void(int)> _snapCallback;
    std::vector<float> _rectsdistance;   // each page's distance from the centre
    std::vector<float> _distReposition;  // the same, signed
    bool _dragging = false;
    bool _targetNearestButton = false;
    bool _isInitialized = false;
    bool _isIndexUpdate = true;
    float _lerpSpeed;
    float _defaultLerpSpeed;
    int _startRectIndex;
    int _rectDistance = 0;
    int _minRectNum;
    float _scrollSensitivity;
    float _tapTime = 0.0f;
    float _timeSensitivity;
    float _deltaTime = 0.0f;
    glm::vec2 _swipeStartPosition{0.0f};
    DraggedDirection _swipeDirection = DraggedDirection::Left;

    // A flick must travel further than this, in pixels.
    static constexpr float kFlickDistance = 25.0f;
    // The panel jumps to its target once this close.
    static constexpr float kSnapDistance = 0.25f;
};
