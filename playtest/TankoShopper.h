#pragma once

#include <vector>

#include "tanko/level/fish/Fish.h"
#include "tanko/level/shop/ItemButtons.h"

namespace playtest {

/// Whether a quota still asks for it.
bool IsWanted(Tanko::MoneyType type);
/// False for a predator whose drops lead to no quota that is still open.
bool IsWorthKeeping(Tanko::FishName kind);

/// Decides what the automatic player buys next: first what keeps its fish alive, then what earns, then the egg.
/// It judges the tank as it is when the shopper is made.
class TankoShopper {
public:
    TankoShopper();

    /// Prey for a predator that is about to starve, when the money is there.
    engine::Ref<Tanko::ShopItemButton> UrgentPurchase() const;
    /// A better gun against the final boss, where money has no other use.
    engine::Ref<Tanko::ShopItemButton> BattlePurchase() const;
    /// Empty while it is saving up.
    engine::Ref<Tanko::ShopItemButton> Purchase() const;
    /// The money that it still lacks for all the pieces; endless while no egg is on sale.
    float MissingForEgg() const;

private:
    using Item = engine::Ref<Tanko::ShopItemButton>;

    Item Wish() const;
    Item Investment() const;
    Item NextEarner() const;
    Item QuotaSupplier() const;
    /// An item that has to be bought once before another unlocks.
    Item Key() const;
    Item Prey(float hungerBelow) const;
    Item Staple() const;
    /// A guppy, or where none is sold a breeder to bear some.
    Item YoungGuppies() const;
    Item FishOnSale(Tanko::FishName kind) const;
    template <class Button>
    engine::Ref<Button> OnSale() const;

    int Count(Tanko::FishName kind) const;
    int CountTagged(std::string_view tag) const;
    /// Guppies and breeders that are too big to be prey.
    int CountStaples() const;
    int CountDropping(Tanko::MoneyType type) const;
    /// Whether there is a large guppy to drink one, and none is waiting.
    bool CanUsePotion() const;
    /// Money a second, if every drop were collected.
    float Income() const;

    std::vector<engine::Ref<Tanko::Fish>> fishes_;
    std::vector<Item> onSale_;
};

}  // namespace playtest
