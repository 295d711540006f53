/*
 * Checks the object pools and the ordered set on plain images, without the game. The tests follow
 * objects out of a pool and back, and look at the order of reuse, the parent and position, and the
 * callbacks. They also cover objects destroyed while in use and callbacks that change the pool
 * themselves.
 */
#include "app/CommonPool.h"
#include "app/ListObjectPool.h"
#include "app/ObjectPool.h"
#include "app/OrderedSet.h"
#include "engine/canvas/Image.h"
#include "tests/engine/support/EngineTest.h"

namespace {

class Pools : public EngineTest {
protected:
    CommonPool<Image>::Callback Note(std::string event) {
        // The sign records whether the image was active when the callback ran.
        return [this, event](Image* image) { events += event + (image->IsActiveSelf() ? "+ " : "- "); };
    }

    Node* home = Make(R"(<Node at="5 5"><Image at="1 2"/><Image/><Image/></Node>)");
    Image* pattern = home->GetComponentInChildren<Image>();
    CommonPool<Image> pool;
    std::string events;
};

TEST_F(Pools, ReusesOldestFirstAtTheTemplatesPlace) {
    pool.Init(pattern, Note("init"), Note("pop"), Note("push"));
    Node* elsewhere = Make(R"(<Node at="-9 9"/>)");
    Image* first = pool.Pop(elsewhere);
    Image* second = pool.Pop();
    // The copy keeps the template's local place (1, 2) under its new parent at (-9, 9), which
    // gives (-8, 11).
    EXPECT_EQ(first->GetNode()->Position(), Vec2(-8, 11));

    pool.Push(first);
    // Pushing an object twice must neither call back again nor store it twice.
    pool.Push(first);
    pool.PushAll();
    // The callback sees the first image already hidden, but the one returned by PushAll still
    // active.
    EXPECT_EQ(events, "init- pop+ init- pop+ push- push+ ");
    // Going back under home keeps the world position; the local place is restored by the next Pop.
    EXPECT_EQ(first->GetNode()->Position(), Vec2(-8, 11));
    EXPECT_EQ(first->GetNode()->Parent(), home);
    EXPECT_EQ(pool.Pop(), first);
    EXPECT_EQ(pool.Pop(), second);
    EXPECT_EQ(first->GetNode()->LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(pool.Get(1), second);
    EXPECT_EQ(pool.Get(2), nullptr);
}

TEST_F(Pools, TakesOverTheChildrenOfAParent) {
    pool.Init(home, Note("init"), nullptr, Note("push"));
    // The first child becomes the template and is only hidden. The other two enter the pool as
    // pushed objects, without an init callback.
    EXPECT_EQ(events, "push- push- ");
    EXPECT_FALSE(pattern->IsActiveSelf());
    EXPECT_EQ(pool.Pop()->GetNode(), home->Child(1));
}

TEST_F(Pools, ForgetsObjectsThatDieAndSurvivesItsOwnCallbacks) {
    // Each push returns the last object still in use from within its own callback, so the list
    // shrinks while PushAll is working on it.
    pool.Init(pattern, nullptr, nullptr, [this](Image*) { pool.Push(pool.Get(pool.Count() - 1)); });
    Node* doomed = Node::Create("Doomed");
    pool.Pop(doomed);
    Image* survivor = pool.Pop();
    doomed->Destroy();
    Step();
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Get(0), survivor);

    pool.Pop();
    pool.PushAll();
    EXPECT_EQ(pool.Count(), 0);
    // Three different objects show that nothing was stored twice by the nested pushes.
    EXPECT_EQ((std::set{pool.Pop(), pool.Pop(), pool.Pop()}).size(), 3u);

    // The template dies with its parent, and with nothing left to copy Pop gives null.
    home->Destroy();
    Step();
    EXPECT_EQ(pool.Pop(), nullptr);
}

TEST_F(Pools, UseCountPoolsReuseNewestFirst) {
    ListObjectPool<Image> rows{};
    rows.RootTrans = home;
    rows.ProtoTypeObject = {pattern};
    rows.Init();
    Image* first = rows.Pop(0);
    Image* second = rows.Pop(0);
    rows.Push(0, first);
    rows.Push(0, second);
    EXPECT_EQ(rows.Pop(0), second);
    EXPECT_EQ(rows.Pop(0), first);
    // There is one prototype, so index 1 has none and gives null.
    EXPECT_EQ(rows.Pop(1), nullptr);

    ObjectDictionaryPool<std::string, Image> byName;
    byName.Init(home, [](const std::string& name, auto&) { return Node::Create(name)->AddComponent<Image>(); });
    Image* cake = byName.Pop("Cake");
    byName.Push("Cake", cake);
    EXPECT_FALSE(cake->IsActiveSelf());
    // Each key has its own stock: the free "Cake" is not handed out as a "Pie".
    EXPECT_EQ(byName.Pop("Pie")->Name(), "Pie");
    EXPECT_EQ(byName.Pop("Cake"), cake);
}

TEST(OrderedSet, KeepsTheFirstPlaceOfEachItem) {
    OrderedSet<int> set;
    // The second 7 is refused and does not move to the end, so the last item is still 3.
    EXPECT_TRUE(set.Add(7) && set.Add(3) && !set.Add(7));
    int last = 0;
    EXPECT_TRUE(set.TryPeek(last) && last == 3);
    EXPECT_TRUE(set.Remove(3) && !set.Remove(3));
    EXPECT_TRUE(set.TryPeek(last) && last == 7);
    set.Clear();
    EXPECT_FALSE(set.TryPeek(last));
}

}  // namespace
