/*
 * Shifts drawing items and merges one placed band into another, re-basing the indices of the
 * pending texts so each still points at its own item.
 */
#include "PlacedBand.h"

namespace rpt
{

void translate(Item &item, QPointF offset)
{
    std::visit(
        [offset](auto &drawn) {
            using T = std::decay_t<decltype(drawn)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                drawn.from += offset;
                drawn.to += offset;
            } else {
                drawn.rect.translate(offset);
            }
        },
        item);
}

void PlacedBand::append(const PlacedBand &other, QPointF offset)
{
    // Read before the loop adds items: with 4 items already here, the other band's pending index 1
    // becomes 5.
    const std::size_t base = items.size();
    items.reserve(base + other.items.size());
    for (Item item : other.items) {
        translate(item, offset);
        items.push_back(std::move(item));
    }
    for (const PendingText &text : other.pending)
        pending.push_back({base + text.item, text.value});
}

} // namespace rpt
