#include "engine/physics/CapsuleWalk.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int MaxSlides = 4;
constexpr float ShortestMove = 1e-5f;
constexpr float LeastApproach = 0.01f;  ///< The cosine below which a move only grazes a surface.
constexpr float LedgeProbe = 0.05f;     ///< How far behind an edge its top is looked for.

Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

Vec3 AlongPlane(const Vec3& motion, const Vec3& normal) {
    return motion - normal * glm::dot(motion, normal);
}

/// One attempt at a move. It is copied to try an alternative.
class Stride {
public:
    Stride(const Walker& walker, const CollisionBody& self)
        : centre(walker.centre), walker(&walker), self(&self) {}

    void LeaveOverlaps() {
        for (const BodyHit& touch : self->Space().Touches(*self, 0)) {
            if (!touch.body->isTrigger) centre += touch.normal * (WalkerSkin - touch.distance);
        }
    }

    void MoveAcross(const Vec3& motion) {
        Vec3 rest = motion;
        for (int slide = 0; slide < MaxSlides && glm::dot(rest, motion) > 0; ++slide) {
            const std::optional<BodyHit> hit = Advance(rest);
            if (!hit) return;
            rest = Flat(rest);
            if (IsGentle(hit->normal)) {
                rest.y = -glm::dot(rest, hit->normal) / hit->normal.y;
            } else {
                flags = flags | CollisionFlags::Sides;
                rest = AlongPlane(rest, Normalized(Flat(hit->normal)));
            }
        }
    }

    void Rise(float height) {
        Vec3 rest = Axis::Up * height;
        if (Advance(rest)) flags = flags | CollisionFlags::Above;
    }

    void Fall(float depth) {
        Vec3 rest = -Axis::Up * depth;
        for (int slide = 0; slide < MaxSlides; ++slide) {
            const std::optional<BodyHit> hit = Advance(rest);
            if (!hit) return;
            if (IsFooting(*hit)) break;
            flags = flags | CollisionFlags::Sides;
            rest = AlongPlane(rest, hit->normal);
        }
        // Wedged between steep faces also counts as standing, or the walker could never jump out.
        flags = flags | CollisionFlags::Below;
    }

    /// Stands on ground at most `depth` below, and gives its height. Without such ground nothing changes.
    std::optional<float> Settle(float depth) {
        Stride lowered = *this;
        Vec3 rest = -Axis::Up * depth;
        const std::optional<BodyHit> hit = lowered.Advance(rest);
        if (!hit || !IsFooting(*hit)) return std::nullopt;
        centre = lowered.centre;
        flags = flags | CollisionFlags::Below;
        return hit->point.y;
    }

    /// The same move made over a step, when there is one to stand on.
    std::optional<Stride> OverStep(const Vec3& motion) const {
        Stride raised = *this;
        Vec3 lift = Axis::Up * walker->stepHeight;
        raised.Advance(lift);
        raised.MoveAcross(motion);
        const std::optional<float> ground = raised.Settle(raised.centre.y - centre.y + WalkerSkin);
        const float feet = centre.y - walker->capsule.halfSpan - walker->capsule.radius;
        if (!ground || *ground > feet + walker->stepHeight) return std::nullopt;
        return raised;
    }

    Vec3 centre;
    CollisionFlags flags = CollisionFlags::None;

private:
    BodyFilter Solids() const {
        return [own = self](const CollisionBody& body) { return &body != own && !body.isTrigger; };
    }

    /// Moves up to the first obstacle and leaves in `motion` what is still to go.
    std::optional<BodyHit> Advance(Vec3& motion) {
        const float length = glm::length(motion);
        if (length < ShortestMove) return std::nullopt;
        const Vec3 direction = motion / length;
        const std::optional<BodyHit> hit =
            self->Space().CastCapsule(walker->capsule, centre, direction, length + WalkerSkin, Solids());
        float travel = length;
        if (hit) {
            const float approach = std::max(-glm::dot(direction, hit->normal), LeastApproach);
            travel = std::clamp(hit->distance - WalkerSkin / approach, 0.0f, length);
        }
        centre += direction * travel;
        motion = direction * (length - travel);
        return hit;
    }

    bool IsGentle(const Vec3& normal) const {
        return normal.y >= std::max(std::cos(glm::radians(walker->slopeLimit)), LeastApproach);
    }

    /// The round foot meets the edge of a step at a slant, so the face behind the edge decides.
    bool IsFooting(const BodyHit& hit) const {
        if (IsGentle(hit.normal)) return true;
        const Vec3 behindEdge = hit.point + (Axis::Up - Normalized(Flat(hit.normal))) * LedgeProbe;
        const std::vector<BodyHit> faces =
            self->Space().CastRay(behindEdge, -Axis::Up, 2 * LedgeProbe, Solids());
        return !faces.empty() && IsGentle(faces.front().normal);
    }

    const Walker* walker;
    const CollisionBody* self;
};

Stride Cross(const Stride& start, const Vec3& motion, bool mayStep) {
    Stride level = start;
    level.MoveAcross(motion);
    if (!mayStep || !HasFlag(level.flags, CollisionFlags::Sides)) return level;
    const std::optional<Stride> stepped = start.OverStep(motion);
    const bool getsFurther =
        stepped && glm::dot(stepped->centre - level.centre, Normalized(motion)) > ShortestMove;
    return getsFurther ? *stepped : level;
}

}  // namespace

void Walk(Walker& walker, const CollisionBody& self, const Vec3& motion) {
    const bool staysOnGround = HasFlag(walker.flags, CollisionFlags::Below) && motion.y <= 0;
    Stride stride(walker, self);
    stride.LeaveOverlaps();
    stride = Cross(stride, Flat(motion), staysOnGround);
    if (motion.y > 0) {
        stride.Rise(motion.y);
    } else {
        stride.Fall(-motion.y);
        if (!HasFlag(stride.flags, CollisionFlags::Below)) {
            stride.Settle(staysOnGround ? std::max(walker.stepHeight, WalkerSkin) : WalkerSkin);
        }
    }
    walker.centre = stride.centre;
    walker.flags = stride.flags;
}

}  // namespace engine
