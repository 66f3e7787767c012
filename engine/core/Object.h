#pragma once
// Base of everything that lives in a scene and can be referred to by handle.

#include "engine/core/ObjectId.h"

namespace engine {

class Object {
public:
    Object() : id_(ObjectTable::Register(this)) {}
    virtual ~Object() { Retire(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

protected:
    // Makes every handle to this object read as null. The engine calls it as the first step of
    // destruction, so that nothing reached through a handle sees a half-destroyed object.
    void Retire() {
        if (!retired_)
            ObjectTable::Release(id_);
        retired_ = true;
    }

private:
    ObjectId id_;
    bool retired_ = false;
};

}  // namespace engine
