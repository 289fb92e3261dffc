#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/physics/BlockPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPlacement.h"
#include "engine/physics/CrowdPass.h"
#include "engine/physics/FixtureGrid.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

// The simulation's memory, in place of the packaged library's own (which it calls through its
// exported allocation pair, so these definitions take their place): its step's scratch space is a
// fixed 100 KB, and what an island needs beyond it (arrays sized by the world's whole body count,
// and by the contacts of the near field's one island) is asked for and freed again every step.
// The pool keeps those blocks, so a steady crowd's steps take nothing from the heap. The browser
// build links the library's sources into the game, where these would be a second definition.
// (The same for the library's timer, below.)
#ifndef __EMSCRIPTEN__
void* b2Alloc_Default(int32 size) {
    return engine::BlockPool::Shared().Take(static_cast<std::size_t>(size));
}

void b2Free_Default(void* mem) {
    engine::BlockPool::Shared().Give(mem);
}

// The library times its step and each island for a profile the game never reads: a clock read per
// island (every moving knife is one) was a twentieth of a headless run. Its timer, defined here in
// the same way, reads no clock and reports nothing.
b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0;
}
#endif

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Box2D is tuned for moving bodies of 0.1 to 10 meters: its contact slop, its cap on how far one
// step pushes overlapping bodies apart and its farthest move per step are fixed lengths. The game's
// world has 2 art pixels per unit (the hero is about 12 units tall), so the simulation runs at an
// eighth of it: one simulated meter is 8 world units, 16 art pixels. A power of two: exact.
constexpr float kMetersPerUnit = 0.125f;
constexpr float kUnitsPerMeter = 1 / kMetersPerUnit;

b2Vec2 ToMeters(Vec2 units) {
    return {units.x * kMetersPerUnit, units.y * kMetersPerUnit};
}

Vec2 ToUnits(b2Vec2 meters) {
    return {meters.x * kUnitsPerMeter, meters.y * kUnitsPerMeter};
}

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A crowd walker this close to another dynamic body (in meters: 40 world units) is simulated with
// the crowd around it, so that the body meets a wall; it goes back to the crowd pass only beyond
// the second distance, so that one on the edge does not switch every step.
constexpr float kNearFieldEnter = 5;
constexpr float kNearFieldLeave = 6;

using Id = std::uint64_t;
using Hook = void (Behaviour::*)(Collider&);

b2BodyType ToBox2d(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

struct Pose {
    Vec3 position;
    float rotation = 0;
    friend bool operator==(const Pose&, const Pose&) = default;
};

// Equal to no transform, so that the first look places a new body.
const Pose kUnplaced{Vec3{}, std::numeric_limits<float>::quiet_NaN()};

Pose PoseOf(const SceneObject& object) {
    return {object.position(), object.rotation()};
}

// Moves a body to its object's transform when code has moved the object since the last look.
void FollowObject(b2Body& body, const SceneObject& object, Pose& known) {
    Pose now = PoseOf(object);
    if (now == known) return;
    known = now;
    body.SetTransform(ToMeters(now.position.xy()), now.rotation * kDegToRad);
}

}  // namespace

struct PhysicsWorld::Impl {
    struct BodyState {
        explicit BodyState(RigidBody& rb) : component(&rb) {}
        RigidBody* component;
        b2Body* body = nullptr;
        Pose known;  // the object's transform as the body last saw it
        // A crowd walker's circle while it is one (null otherwise), and whether it is in the near
        // field: a new walker starts there, as every body is simulated.
        b2Fixture* walker = nullptr;
        bool near = true;
    };
    struct ColliderState {
        ColliderState(Id i, Collider& c) : id(i), component(&c) {}
        Id id;
        Collider* component;
        b2Body* body = nullptr;       // carries the fixtures
        b2Body* ownStatic = nullptr;  // the collider's own body when it has no rigid body
        Pose known;                   // for the own static body
        std::vector<b2Fixture*> fixtures;
        ColliderPlacement placed;
        bool built = false;
        // The collider's nearest rigid body up its parents, and the contact hooks (ContactHook
        // bits) the behaviours told of its contacts have of their own, as of its object's lineage.
        RigidBody* owner = nullptr;
        unsigned hears = 0;
        std::uint64_t ownerLineage = 0;  // none yet
        // The step in which this collider was last a crowd walker's circle.
        std::uint64_t walkerStep = 0;
    };
    using Key = std::pair<Id, Id>;  // lower id first
    struct Pair {
        Collider* a;
        Collider* b;
        // Their states, which say what body carries them; a pair ends before its collider leaves.
        const ColliderState* stateA;
        const ColliderState* stateB;
        bool trigger;
        bool toldA = false;  // Enter has gone to this side, so Exit must follow
        bool toldB = false;
    };
    struct Entry {
        Key key;
        Pair pair;
    };
    // A pair that touches after a step; a trigger pair when `trigger`.
    struct Touch {
        Key key;
        bool trigger;
        friend bool operator==(const Touch&, const Touch&) = default;
        friend bool operator<(const Touch& a, const Touch& b) {
            return a.key != b.key ? a.key < b.key : a.trigger < b.trigger;
        }
    };

    b2World world{b2Vec2(0, 0)};
    Id nextId = 1;
    std::map<Id, BodyState> bodies;  // by id: registration order, so runs repeat exactly
    std::unordered_map<const RigidBody*, Id> bodyIds;
    std::map<Id, ColliderState> colliders;
    // The same states in the same order, in dense lists for the walks of every step.
    std::vector<BodyState*> bodyList;
    std::vector<ColliderState*> colliderList;
    std::unordered_map<const Collider*, Id> colliderIds;
    // The pairs in contact, sorted by key: hooks go out in key order, so runs repeat exactly.
    std::vector<Entry> pairs;
    // Kept from step to step so that a step in a steady crowd allocates nothing.
    std::vector<Touch> touching;
    std::vector<std::uint64_t> packedTouching;  // the same while they are sorted
    std::vector<Entry> nextPairs;
    std::vector<Pair> ended;
    std::vector<Key> entered, stayed;
    ColliderPlacement placing;  // a collider's placement, while it is compared
    std::vector<Collider::Shape> placingShapes;
    std::vector<BodyState*> reweigh;  // bodies whose fixtures changed in this step's sync
    // This step's moving bodies and built triggers, in id order, gathered by the sync: nothing
    // leaves between the sync and the contact search.
    std::vector<BodyState*> moving;
    std::vector<const ColliderState*> triggers;
    bool solidHearsTriggers = false;  // a solid collider's contacts with triggers are heard
    std::vector<Pair> ending;  // the contacts of a collider leaving the world
    bool crowdPass = true;
    CrowdPass crowd;
    FixtureGrid fixtureGrid;  // what the triggers look for, in the simulation's broad phase
    std::vector<BodyState*> walkers;  // this step's crowd walkers, in id order: the pass's members
    std::vector<b2Vec2> others;       // where the other dynamic solid bodies are
    std::vector<int> farFound;        // far walkers near a trigger
    std::uint64_t step = 0;           // counts the steps, for ColliderState::walkerStep
    // Counts the times hooks have ended pairs: while it stands still, a pair found live still is.
    std::uint64_t endings = 0;
    std::size_t lastFound = 0;  // where FindPair found its last pair

    Impl() { world.SetAllowSleeping(false); }
    ~Impl() {
        for (auto& [id, state] : bodies)
            state.component->simulation_.body = nullptr;
    }

    // Map nodes of bodies and colliders that left, reused by the next ones: a pooled projectile
    // that comes and goes every volley costs the heap nothing.
    template <class Map>
    static std::vector<typename Map::node_type>& Spare() {
        static auto* spare = new std::vector<typename Map::node_type>;  // never destroyed, as frames
        return *spare;
    }
    template <class Map, class K, class V>
    void Keep(Map& map, const K& key, V value) {
        auto& spare = Spare<Map>();
        if (spare.empty()) {
            map.emplace(key, std::move(value));
            return;
        }
        typename Map::node_type node = std::move(spare.back());
        spare.pop_back();
        node.key() = key;
        node.mapped() = std::move(value);
        map.insert(std::move(node));
    }
    template <class Map, class Where>
    void Drop(Map& map, Where where) {
        Spare<Map>().push_back(map.extract(where));
    }

    BodyState* FindBody(const RigidBody* component) {
        auto it = component ? bodyIds.find(component) : bodyIds.end();
        return it == bodyIds.end() ? nullptr : &bodies.at(it->second);
    }

    // The same for a live component, without the look-ups: its simulation body knows its state.
    // Null while the body is not in the world, or is being enabled right now.
    static BodyState* StateOf(const RigidBody& component) {
        b2Body* body = component.simulation_.body;
        return body ? reinterpret_cast<BodyState*>(body->GetUserData().pointer) : nullptr;
    }

    // --- Bodies ---

    void ApplySettings(BodyState& state) {
        const RigidBody& rb = *state.component;
        b2Body& body = *state.body;
        if (body.GetType() != ToBox2d(rb.type())) body.SetType(ToBox2d(rb.type()));
        body.SetLinearDamping(rb.linearDamping());
        body.SetFixedRotation(rb.freezeRotation());
        body.SetLinearVelocity(ToMeters(rb.velocity()));
        ApplyMass(state);
    }

    // Fixtures give the body its shape's inertia; the mass is the component's.
    void ApplyMass(BodyState& state) {
        b2Body& body = *state.body;
        if (body.GetType() != b2_dynamicBody) return;
        body.ResetMassData();
        b2MassData mass;
        body.GetMassData(&mass);
        float wanted = std::max(state.component->mass(), 1e-4f);
        mass.I = mass.mass > 0 ? mass.I * wanted / mass.mass : 0;
        mass.mass = wanted;
        body.SetMassData(&mass);
    }

    void SyncBody(BodyState& state) {
        const SceneObject& object = state.component->sceneObject();
        if (!state.body) {
            b2BodyDef def;
            def.type = ToBox2d(state.component->type());
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&state);
            state.body = world.CreateBody(&def);
            state.component->simulation_.body = state.body;
            state.known = kUnplaced;
            ApplySettings(state);
        }
        FollowObject(*state.body, object, state.known);
    }

    void WriteBack(BodyState& state) {
        RigidBody& rb = *state.component;
        SceneObject& object = rb.sceneObject();
        const Vec2 p = ToUnits(state.body->GetPosition());
        // Nothing has moved the object since the sync before the step made `known` its pose.
        object.SetPosition({p.x, p.y, state.known.position.z});
        if (!rb.freezeRotation()) object.SetRotation(state.body->GetAngle() / kDegToRad);
        rb.velocity_ = ToUnits(state.body->GetLinearVelocity());
        state.known = PoseOf(object);
    }

    // --- Colliders ---

    void DropFixtures(ColliderState& state) {
        if (state.body) {
            for (b2Fixture* f : state.fixtures)
                state.body->DestroyFixture(f);
        }
        state.fixtures.clear();
        state.body = nullptr;
        state.built = false;
    }

    void DropOwnStatic(ColliderState& state) {
        if (!state.ownStatic) return;
        if (state.body == state.ownStatic) DropFixtures(state);
        world.DestroyBody(state.ownStatic);
        state.ownStatic = nullptr;
    }

    void Build(ColliderState& state, b2Body& body) {
        state.body = &body;
        state.built = true;
        for (const PlacedShape& placed : state.placed.shapes) {
            const Collider::Shape& s = placed.shape;
            b2CircleShape circle;
            b2PolygonShape box;
            b2FixtureDef def;
            if (s.kind == Collider::Shape::Kind::Circle) {
                circle.m_p = ToMeters(s.center);
                circle.m_radius = s.radius * kMetersPerUnit;
                def.shape = &circle;
            } else {
                box.SetAsBox(s.size.x / 2 * kMetersPerUnit, s.size.y / 2 * kMetersPerUnit, ToMeters(s.center),
                             placed.angle * kDegToRad);
                def.shape = &box;
            }
            def.density = 1;
            def.friction = 0;
            def.isSensor = state.placed.trigger;
            // Triggers make no simulation contacts: their overlaps are tested after each step.
            if (def.isSensor) def.filter.maskBits = 0;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&state);
            state.fixtures.push_back(body.CreateFixture(&def));
        }
    }

    static RigidBody* OwnerOf(ColliderState& state) {
        const SceneObject& object = state.component->sceneObject();
        const std::uint64_t lineage = object.lineage();
        if (state.ownerLineage != lineage) {
            state.owner = state.component->nearestRigidbody();
            state.hears = HooksHeardOn(object);
            if (state.owner && &state.owner->sceneObject() != &object)
                state.hears |= HooksHeardOn(state.owner->sceneObject());
            state.ownerLineage = lineage;
        }
        return state.owner;
    }

    static unsigned HooksHeardOn(const SceneObject& object) {
        unsigned hears = 0;
        for (std::size_t i = object.firstBehaviour(); i < object.components().size(); ++i) {
            if (const Behaviour* behaviour = object.components()[i]->asBehaviour())
                hears |= behaviour->heardContacts();
        }
        return hears;
    }

    void SyncCollider(ColliderState& state) {
        RigidBody* owner = OwnerOf(state);
        if (owner && !owner->isActiveAndEnabled()) {
            // Its body is switched off: the collider waits, touching nothing, until it is back.
            DropFixtures(state);
            DropOwnStatic(state);
            return;
        }
        BodyState* ownerState = owner ? StateOf(*owner) : nullptr;
        if (owner && !ownerState) return;  // its body is being enabled right now: next step
        Place(*state.component, owner, placing, placingShapes);
        if (!state.built || !(placing == state.placed)) {
            BodyState* previous = FindBody(state.placed.body);
            DropFixtures(state);
            if (previous && previous->body) reweigh.push_back(previous);
            std::swap(state.placed, placing);
            if (ownerState) {
                DropOwnStatic(state);
                Build(state, *ownerState->body);
                reweigh.push_back(ownerState);
            } else {
                if (!state.ownStatic) {
                    b2BodyDef def;
                    state.ownStatic = world.CreateBody(&def);
                    state.known = kUnplaced;
                }
                // A static trigger stays out of the simulation's broad phase: it only looks for
                // what overlaps it, after each step. Big ones (the field's tiles) would otherwise
                // spoil the tree every query and every moving body walks.
                state.ownStatic->SetEnabled(!state.placed.trigger);
                Build(state, *state.ownStatic);
            }
        }
        if (state.ownStatic) FollowObject(*state.ownStatic, state.component->sceneObject(), state.known);
    }

    void SyncAll() {
        moving.clear();
        for (BodyState* state : bodyList) {
            SyncBody(*state);
            if (state->body->GetType() != b2_staticBody) moving.push_back(state);
        }
        reweigh.clear();
        triggers.clear();
        bool solidStill = false;
        solidHearsTriggers = false;
        for (ColliderState* state : colliderList) {
            SyncCollider(*state);
            if (!state->built) continue;
            if (state->placed.trigger) {
                triggers.push_back(state);
                continue;
            }
            if (!state->placed.body || state->placed.body->type() != BodyType::Dynamic) solidStill = true;
            if (state->hears & kTriggerHooks) solidHearsTriggers = true;
        }
        // Box2D's continuous pass keeps a fast dynamic body from passing through a solid static or
        // kinematic shape; with none in the world it has nothing to do but walk every contact.
        world.SetContinuousPhysics(solidStill);
        for (BodyState* state : reweigh)
            ApplyMass(*state);
        for (BodyState* state : moving)
            RestIfInert(*state->body);
    }

    // A body that carries only triggers makes no contacts, so while it has no velocity the step
    // cannot move it: it rests, and the step leaves it out (each body left alone is otherwise an
    // island of its own, solved and timed apart). A velocity set wakes it; a solid fixture too.
    static void RestIfInert(b2Body& body) {
        bool solid = false;
        for (const b2Fixture* f = body.GetFixtureList(); f && !solid; f = f->GetNext())
            solid = !f->IsSensor();
        const b2Vec2 v = body.GetLinearVelocity();
        body.SetAwake(solid || v.x != 0 || v.y != 0 || body.GetAngularVelocity() != 0);
    }

    void WriteBackAll() {
        for (BodyState* state : moving)
            WriteBack(*state);
    }

    // --- The crowd ---

    // The body's one solid fixture if it is a circle and the body a dynamic crowd walker.
    b2Fixture* WalkerCircle(const BodyState& state) const {
        if (!crowdPass || !state.component->crowd() || state.body->GetType() != b2_dynamicBody) return nullptr;
        b2Fixture* circle = nullptr;
        for (b2Fixture* f = state.body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            if (circle || f->GetType() != b2Shape::e_circle) return nullptr;
            circle = f;
        }
        return circle;
    }

    // Before the step: which walkers are near another dynamic body. The far ones leave the
    // simulation (its broad phase too, so that their moves cost it nothing) until they are near
    // again; the pass after the step separates them.
    void SortCrowd() {
        walkers.clear();
        others.clear();
        ++step;
        for (BodyState* state : moving) {
            b2Fixture* circle = WalkerCircle(*state);
            if (!circle && state->walker) state->body->SetEnabled(true);  // a walker no more
            state->walker = circle;
            if (circle) {
                walkers.push_back(state);
                ColliderOf(circle).walkerStep = step;
            } else if (state->body->GetType() == b2_dynamicBody && HasSolid(*state->body)) {
                others.push_back(state->body->GetPosition());
            }
        }
        for (BodyState* state : walkers) {
            const float reach = state->near ? kNearFieldLeave : kNearFieldEnter;
            const b2Vec2 at = state->body->GetPosition();
            state->near = false;
            for (const b2Vec2& other : others) {
                if (b2DistanceSquared(at, other) < reach * reach) {
                    state->near = true;
                    break;
                }
            }
            if (state->body->IsEnabled() != state->near) state->body->SetEnabled(state->near);
        }
    }

    static bool HasSolid(const b2Body& body) {
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            if (!f->IsSensor()) return true;
        }
        return false;
    }

    // After the step: every pair of touching walkers with a far one among them is pushed apart.
    void SeparateCrowd() {
        crowd.Clear();
        for (const BodyState* state : walkers) {
            const b2Body& body = *state->body;
            const auto& circle = static_cast<const b2CircleShape&>(*state->walker->GetShape());
            const b2Vec2 centre = body.GetWorldPoint(circle.m_p);
            crowd.Add({centre.x, centre.y}, circle.m_radius, body.GetMass() > 0 ? 1 / body.GetMass() : 0,
                      state->near);
        }
        crowd.Separate();
        if (crowd.pairCount() == 0) return;
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            b2Body& body = *walkers[i]->body;
            const auto& circle = static_cast<const b2CircleShape&>(*walkers[i]->walker->GetShape());
            const b2Vec2 was = body.GetWorldPoint(circle.m_p);
            const CrowdPass::Point now = crowd.centre(static_cast<int>(i));
            if (now.x == was.x && now.y == was.y) continue;
            body.SetTransform(body.GetPosition() + b2Vec2(now.x - was.x, now.y - was.y), body.GetAngle());
        }
    }

    // --- Contacts ---

    static ColliderState& ColliderOf(b2Fixture* fixture) {
        return *reinterpret_cast<ColliderState*>(fixture->GetUserData().pointer);
    }

    static Key KeyOf(Id x, Id y) { return x < y ? Key{x, y} : Key{y, x}; }

    // Every pair touching after this step that a behaviour hears (one with a hook of its own for
    // the pair's kind, on either side), sorted, each once: solid ones from the simulation (but two
    // walkers of the crowd, near or far, only push each other), triggers tested here. A pair
    // nobody hears is not kept: its hooks would do nothing.
    void FindTouching() {
        touching.clear();
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            const ColliderState& a = ColliderOf(c->GetFixtureA());
            const ColliderState& b = ColliderOf(c->GetFixtureB());
            if (a.walkerStep == step && b.walkerStep == step) continue;
            if (!((a.hears | b.hears) & kCollisionHooks)) continue;  // nobody hears it
            touching.push_back({KeyOf(a.id, b.id), false});
        }
        if (!triggers.empty()) fixtureGrid.Build(world);
        for (const ColliderState* state : triggers) {
            for (b2Fixture* f : state->fixtures)
                FindOverlaps(*state, *f);
        }
        // A pair found many times (several parts, or two triggers finding each other) counts once;
        // a solid contact sorts first and wins.
        SortTouching();
        touching.erase(std::unique(touching.begin(), touching.end(),
                                   [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                       touching.end());
    }

    // Sorts the touches as Touch's order does. While every id fits in 31 bits (a scene would
    // have to add two billion bodies and colliders to outgrow that) each touch is packed into one
    // number that sorts the same way and faster than the structs.
    void SortTouching() {
        constexpr Id kPackedIds = Id{1} << 31;
        if (nextId > kPackedIds) {
            std::sort(touching.begin(), touching.end());
            return;
        }
        packedTouching.clear();
        for (const Touch& t : touching)
            packedTouching.push_back(t.key.first << 33 | t.key.second << 1 | (t.trigger ? 1 : 0));
        std::sort(packedTouching.begin(), packedTouching.end());
        for (std::size_t i = 0; i < touching.size(); ++i) {
            const std::uint64_t p = packedTouching[i];
            touching[i] = {{p >> 33, p >> 1 & (kPackedIds * 2 - 1)}, (p & 1) != 0};
        }
    }

    // A trigger nobody on its side hears looks only for what hears it. What hears a trigger is
    // another trigger, which finds this one itself while this one is in the broad phase, or a
    // solid shape: with none of those, such a trigger has nothing to look for.
    void FindOverlaps(const ColliderState& state, b2Fixture& fixture) {
        if (!(state.hears & kTriggerHooks) && !solidHearsTriggers && fixture.GetBody()->IsEnabled()) return;
        struct Query : b2QueryCallback {
            Impl* impl;
            const ColliderState* self;
            b2Fixture* fixture;
            bool ReportFixture(b2Fixture* other) override {
                const ColliderState& them = ColliderOf(other);
                if (&them == self || other->GetBody() == fixture->GetBody()) return true;
                if (!self->placed.body && !them.placed.body) return true;  // two static shapes
                if (!((self->hears | them.hears) & kTriggerHooks)) return true;  // nobody hears it
                if (ShapesOverlap(*fixture->GetShape(), fixture->GetBody()->GetTransform(),
                                  *other->GetShape(), other->GetBody()->GetTransform()))
                    impl->touching.push_back({KeyOf(self->id, them.id), true});
                return true;
            }
        } query;
        query.impl = this;
        query.self = &state;
        query.fixture = &fixture;
        b2AABB box;  // from the shape: a static trigger's fixtures are not in the broad phase
        fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
        fixtureGrid.Visit(box, [&query](b2Fixture& other) { query.ReportFixture(&other); });
        // Far walkers are out of the broad phase: the crowd's grid knows where they are.
        crowd.FarIn({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}, farFound);
        for (int i : farFound)
            query.ReportFixture(walkers[static_cast<std::size_t>(i)]->walker);
    }

    // Hooks go out in key order, so the pair asked for is most often the last one found or the
    // next: those are looked at before the search.
    Pair* FindPair(const Key& key) {
        for (std::size_t i = lastFound; i < lastFound + 2 && i < pairs.size(); ++i) {
            if (pairs[i].key == key) {
                lastFound = i;
                return &pairs[i].pair;
            }
        }
        auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                   [](const Entry& entry, const Key& k) { return entry.key < k; });
        if (it == pairs.end() || it->key != key) return nullptr;
        lastFound = static_cast<std::size_t>(it - pairs.begin());
        return &it->pair;
    }

    bool Live(const Key& key, bool trigger) {
        const Pair* pair = FindPair(key);
        return pair && pair->trigger == trigger;
    }

    // Tells the behaviours of `self`'s object, and of its body's object, about `other`.
    void Tell(Collider& self, const RigidBody* body, Collider& other, Hook hook, const Key* mustLive,
              bool trigger) {
        SceneObject* receivers[2] = {&self.sceneObject(), nullptr};
        if (body && &body->sceneObject() != receivers[0]) receivers[1] = &body->sceneObject();
        std::uint64_t liveAt = endings - 1;  // not looked up yet
        for (SceneObject* object : receivers) {
            if (!object) continue;
            for (std::size_t i = object->firstBehaviour(); i < object->components().size(); ++i) {
                if (mustLive && liveAt != endings) {
                    if (!Live(*mustLive, trigger)) return;
                    liveAt = endings;
                }
                Behaviour* behaviour = object->components()[i]->asBehaviour();
                if (behaviour && behaviour->isActiveAndEnabled()) (behaviour->*hook)(other);
            }
        }
    }

    static Hook EnterHook(bool trigger) {
        return trigger ? &Behaviour::OnTriggerEnter : &Behaviour::OnCollisionEnter;
    }
    static Hook StayHook(bool trigger) {
        return trigger ? &Behaviour::OnTriggerStay : &Behaviour::OnCollisionStay;
    }
    static Hook ExitHook(bool trigger) {
        return trigger ? &Behaviour::OnTriggerExit : &Behaviour::OnCollisionExit;
    }

    // A collider may be gone from the world by now: its body is asked for anew, enabled or not, so
    // that a body switched off (which ends its shapes' pairs) still tells its object the exit of
    // what it was told the enter.
    void TellExit(const Pair& pair) {
        Hook hook = ExitHook(pair.trigger);
        if (pair.toldA) Tell(*pair.a, pair.a->nearestRigidbody(), *pair.b, hook, nullptr, pair.trigger);
        if (pair.toldB) Tell(*pair.b, pair.b->nearestRigidbody(), *pair.a, hook, nullptr, pair.trigger);
    }

    // Hooks may end pairs, which moves the others: each side looks its pair up anew.
    void TellEnter(const Key& key) {
        Pair* pair = FindPair(key);
        if (!pair) return;
        bool trigger = pair->trigger;
        Collider& a = *pair->a;
        Collider& b = *pair->b;
        const RigidBody* bodyB = pair->stateB->placed.body;  // before a's hooks, which may remove b
        const unsigned enter = trigger ? kTriggerEnter : kCollisionEnter;
        const bool bHears = pair->stateB->hears & enter;
        pair->toldA = true;
        if (pair->stateA->hears & enter) Tell(a, pair->stateA->placed.body, b, EnterHook(trigger), &key, trigger);
        pair = FindPair(key);
        if (!pair || pair->trigger != trigger) return;
        pair->toldB = true;
        if (bHears) Tell(b, bodyB, a, EnterHook(trigger), &key, trigger);
    }

    void TellStay(const Key& key) {
        const Pair* pair = FindPair(key);
        if (!pair) return;
        bool trigger = pair->trigger;
        Collider& a = *pair->a;
        Collider& b = *pair->b;
        const RigidBody* bodyB = pair->stateB->placed.body;  // before a's hooks, which may remove b
        const unsigned stay = trigger ? kTriggerStay : kCollisionStay;
        const bool bHears = pair->stateB->hears & stay;
        if (pair->stateA->hears & stay) Tell(a, pair->stateA->placed.body, b, StayHook(trigger), &key, trigger);
        if (bHears) Tell(b, bodyB, a, StayHook(trigger), &key, trigger);
    }

    // Merges the pairs of the last step with those touching now, both in key order: a pair that
    // still touches the same way stays, the others end, and new touches enter.
    void ReportContacts() {
        FindTouching();
        ended.clear();
        entered.clear();
        stayed.clear();
        nextPairs.clear();
        // Each list room for the most it can take in this merge, so that only a new peak of
        // touching pairs grows them (a burst of pairs ending at once no longer does).
        Room(ended, pairs.size());
        Room(entered, touching.size());
        Room(stayed, std::min(pairs.size(), touching.size()));
        Room(nextPairs, touching.size());
        auto now = touching.begin();
        for (const Entry& entry : pairs) {
            for (; now != touching.end() && now->key < entry.key; ++now)
                Enter(*now);
            if (now != touching.end() && now->key == entry.key && now->trigger == entry.pair.trigger) {
                nextPairs.push_back(entry);
                stayed.push_back(entry.key);
                ++now;
            } else {
                ended.push_back(entry.pair);
            }
        }
        for (; now != touching.end(); ++now)
            Enter(*now);
        pairs.swap(nextPairs);
        for (const Pair& pair : ended)
            TellExit(pair);
        for (const Key& key : entered)
            TellEnter(key);
        for (const Key& key : stayed)
            TellStay(key);
    }

    // Room for `count` in a list, grown by doubling as a push would.
    template <class T>
    static void Room(std::vector<T>& list, std::size_t count) {
        if (list.capacity() < count) list.reserve(std::max(count, 2 * list.capacity()));
    }

    void Enter(const Touch& touch) {
        const ColliderState& a = colliders.at(touch.key.first);
        const ColliderState& b = colliders.at(touch.key.second);
        nextPairs.push_back(
            {touch.key,
             Pair{.a = a.component, .b = b.component, .stateA = &a, .stateB = &b, .trigger = touch.trigger}});
        entered.push_back(touch.key);
    }

    // Ends every contact of a collider that is leaving the world, at once.
    void EndContactsOf(Id id) {
        auto involves = [id](const Entry& entry) { return entry.key.first == id || entry.key.second == id; };
        auto first = std::find_if(pairs.begin(), pairs.end(), involves);
        if (first == pairs.end()) return;
        // Its exit hooks may end more pairs and so come back here: each call tells its own pairs,
        // kept on a shared stack above those of the calls it runs within.
        const std::size_t from = ending.size();
        auto kept = first;
        for (auto it = first; it != pairs.end(); ++it) {
            if (involves(*it))
                ending.push_back(it->pair);
            else
                *kept++ = *it;
        }
        pairs.erase(kept, pairs.end());
        ++endings;
        const std::size_t to = ending.size();
        for (std::size_t i = from; i < to; ++i)
            TellExit(Pair(ending[i]));
        ending.resize(from);
    }
};

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
    impl_->SyncAll();
    impl_->SortCrowd();
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl_->SeparateCrowd();
    impl_->WriteBackAll();
    impl_->ReportContacts();
}

void PhysicsWorld::SetCrowdPass(bool on) {
    impl_->crowdPass = on;
}

void PhysicsWorld::Add(RigidBody& body) {
    if (impl_->bodyIds.contains(&body)) return;
    Id id = impl_->nextId++;
    impl_->Keep(impl_->bodyIds, &body, id);
    impl_->Keep(impl_->bodies, id, Impl::BodyState(body));
    impl_->bodyList.push_back(&impl_->bodies.at(id));  // ids only grow: the list stays in id order
}

void PhysicsWorld::Remove(RigidBody& body) {
    auto it = impl_->bodyIds.find(&body);
    if (it == impl_->bodyIds.end()) return;
    Impl::BodyState& state = impl_->bodies.at(it->second);
    std::vector<Id> carried;
    if (state.body) {
        // Its colliders lose their fixtures with it; the next step places them anew.
        for (Impl::ColliderState* collider : impl_->colliderList) {
            if (collider->body == state.body) {
                collider->fixtures.clear();
                collider->body = nullptr;
                collider->built = false;
                carried.push_back(collider->id);
            }
        }
        impl_->world.DestroyBody(state.body);
        body.simulation_.body = nullptr;
    }
    std::erase(impl_->bodyList, &state);
    impl_->Drop(impl_->bodies, it->second);
    impl_->Drop(impl_->bodyIds, it);
    // Their contacts end at once, as when their object is deactivated.
    for (Id id : carried)
        impl_->EndContactsOf(id);
}

void PhysicsWorld::Apply(RigidBody& body) {
    Impl::BodyState* state = impl_->FindBody(&body);
    if (state && state->body) impl_->ApplySettings(*state);
}

void PhysicsWorld::ApplyVelocity(RigidBody& body) {
    if (b2Body* simulated = body.simulation_.body) simulated->SetLinearVelocity(ToMeters(body.velocity()));
}

void PhysicsWorld::Add(Collider& collider) {
    if (impl_->colliderIds.contains(&collider)) return;
    Id id = impl_->nextId++;
    impl_->Keep(impl_->colliderIds, &collider, id);
    impl_->Keep(impl_->colliders, id, Impl::ColliderState(id, collider));
    impl_->colliderList.push_back(&impl_->colliders.at(id));
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = impl_->colliderIds.find(&collider);
    if (it == impl_->colliderIds.end()) return;
    Id id = it->second;
    Impl::ColliderState& state = impl_->colliders.at(id);
    impl_->DropFixtures(state);
    impl_->DropOwnStatic(state);
    std::erase(impl_->colliderList, &state);
    impl_->Drop(impl_->colliders, id);
    impl_->Drop(impl_->colliderIds, it);
    impl_->EndContactsOf(id);
}

}  // namespace engine
