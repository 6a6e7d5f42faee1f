#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where a scene object is. Local values are relative to the parent; the others are the world's, or
/// the canvas's for an object on a canvas.
class Transform {
public:
    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position) { Change(_position, position); }
    /// Degrees, not wrapped.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees) { Change(_rotation, degrees); }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale) { Change(_scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    /// The angle by which `Up` is turned, from -180 to 180.
    float Rotation() const;
    void SetRotation(float degrees);
    /// The object's own y axis, of length 1.
    Vec2 Up() const;
    /// x is negative for a mirrored object.
    Vec2 Scale() const;

    /// Breaks ties in drawing order: the greater depth is further back. It adds up over the parents.
    float Depth() const {
        if (_stale)
            Refresh();
        return _worldDepth;
    }
    void SetLocalDepth(float depth) { Change(_depth, depth); }

    /// The point of the parent that the local position is measured from. A canvas layout puts it on
    /// the anchors, so that moving and tweening a widget never fights with its layout.
    Vec2 Origin() const { return _origin; }
    void SetOrigin(Vec2 origin) { Change(_origin, origin); }

    const Affine& ToWorld() const {
        if (_stale)
            Refresh();
        return _toWorld;
    }

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(const Transform* parent, bool keepWorldPlace);
    void MarkStale();
    virtual void MarkChildrenStale() = 0;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        MarkStale();
    }

    Affine FromWorldToParent() const;
    void Refresh() const;

    const Transform* _parentTransform = nullptr;
    Vec2 _origin{};
    Vec2 _position{};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _depth = 0;
    // Moving an object reads and writes the fields above and this mark, so they are kept together.
    mutable bool _stale = true;
    /// `Depth`, found with the world place.
    mutable float _worldDepth = 0;
    mutable Affine _toWorld;
};

} // namespace engine
