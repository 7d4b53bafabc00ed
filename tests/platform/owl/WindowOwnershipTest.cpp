// A window owns its child windows as a Qt parent does: the children still
// attached go with it, and a child that goes first detaches itself.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/owl/Window.h"

namespace {

// Records its own destruction.
class Watched : public owl::TWindow {
public:
    Watched(owl::TWindow* parent, std::vector<const Watched*>& gone)
        : owl::TWindow(parent), Gone(gone) {}
    ~Watched() override { Gone.push_back(this); }

private:
    std::vector<const Watched*>& Gone;
};

// Children as members and as new-ed pointers, none deleted by hand.
class Owner : public owl::TWindow {
public:
    explicit Owner(std::vector<const Watched*>& gone)
        : owl::TWindow(nullptr), Member(this, gone), Made(new Watched(this, gone)) {}
    Watched Member;
    Watched* Made;
};

TEST(WindowOwnership, APointerChildGoesWithItsParentAndAMemberDetachesFirst) {
    std::vector<const Watched*> gone;
    const Watched* member = nullptr;
    const Watched* made = nullptr;
    {
        Owner owner(gone);
        member = &owner.Member;
        made = owner.Made;
        EXPECT_EQ(owner.GetChildren().size(), 2u);
    }
    // The member goes with the owner's members, the made child with the window.
    EXPECT_EQ(gone, (std::vector<const Watched*>{member, made}));
}

TEST(WindowOwnership, AChildDeletedEarlierLeavesItsParentsList) {
    std::vector<const Watched*> gone;
    owl::TWindow parent(nullptr);
    auto* first = new Watched(&parent, gone);
    auto* second = new Watched(&parent, gone);
    delete first;
    ASSERT_EQ(parent.GetChildren().size(), 1u);
    EXPECT_EQ(parent.GetChildren()[0], second);
    auto grandchild = std::make_unique<owl::TWindow>(second);
    EXPECT_EQ(second->GetChildren().size(), 1u);
    grandchild.reset();
    EXPECT_TRUE(second->GetChildren().empty());
}

}  // namespace
