/*
 * Keeps every temporary in one list with a flag for whether it is lent. Get reuses a free entry or
 * appends one, Release clears the flag, and FreeIdle drops the entries whose flag is clear.
 */
#include "engine/render/render_texture_pool.h"

#include <algorithm>

#include "engine/core/failure.h"

namespace Engine {

std::shared_ptr<RenderTexture> RenderTexturePool::Get(const RenderTextureDescriptor& descriptor) {
  for (Entry& entry : entries_) {
    if (entry.Lent || entry.Texture->Descriptor() != descriptor) continue;
    entry.Lent = true;
    // Does nothing unless a borrower released the GPU objects while holding the texture.
    entry.Texture->Create();
    // A borrower can change sampling on the colour texture without the descriptor showing it, so a
    // matching descriptor doesn't prove matching sampling.
    entry.Texture->ColorTexture()->SetFilter(descriptor.Filter);
    entry.Texture->ColorTexture()->SetWrap(descriptor.Wrap);
    return entry.Texture;
  }
  return entries_.emplace_back(Entry{.Texture = RenderTexture::Create(descriptor), .Lent = true}).Texture;
}

void RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture) {
  const auto found = std::ranges::find(entries_, texture, &Entry::Texture);
  if (found == entries_.end()) throw ArgumentError("This render texture is not a temporary");
  if (!found->Lent) throw InvalidOperationError("This temporary render texture was already released");
  found->Lent = false;
}

void RenderTexturePool::FreeIdle() {
  // Lent entries stay, because Release must still find them by pointer.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.Lent; });
}

int RenderTexturePool::LentCount() const { return static_cast<int>(std::ranges::count(entries_, true, &Entry::Lent)); }

int RenderTexturePool::IdleCount() const { return static_cast<int>(entries_.size()) - LentCount(); }

}  // namespace Engine
