/*
 * Calls the joined members of each phase from a roster, which subscribes to the phase when its
 * first member joins. Leaving only clears a flag, and the entry stays until the roster has run, so
 * a member that leaves and rejoins before then keeps its place.
 */
#include "engine/scene/PhaseMember.h"

#include <array>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {

struct PhaseMember::Roster {
    static Roster& Of(FramePhase phase) {
        using Rosters = std::array<Roster, static_cast<size_t>(FramePhase::EndOfFrame) + 1>;
        return Immortal<Rosters>().at(static_cast<size_t>(phase));
    }

    void Run() {
        // By index, because a member's work may add others.
        for (size_t place = 0, count = members.size(); place < count; ++place) {
            PhaseMember* member = members[place];
            if (member && member->joined) Guarded([&] { member->OnPhase(); });
        }
        CloseGaps();
    }

    void CloseGaps() {
        size_t kept = 0;
        for (PhaseMember* member : members) {
            if (!member) continue;
            // With A and C joined and B gone from between them, A keeps place 0, B becomes
            // `Unlisted` and C moves from 2 to 1.
            member->place = member->joined ? kept : Unlisted;
            if (member->joined) members[kept++] = member;
        }
        members.resize(kept);
    }

    std::vector<PhaseMember*> members;
    Subscription running;
};

PhaseMember::~PhaseMember() {
    // Blanked and not erased, because a run may be under way and the places of the others must
    // hold.
    if (place != Unlisted) Roster::Of(phase).members[place] = nullptr;
}

void PhaseMember::SetJoined(bool join) {
    joined = join;
    if (!join || place != Unlisted) return;
    Roster& roster = Roster::Of(phase);
    if (!roster.running) roster.running = FrameLoop::Phase(phase).Subscribe([&roster] { roster.Run(); });
    place = roster.members.size();
    roster.members.push_back(this);
}

}  // namespace engine
