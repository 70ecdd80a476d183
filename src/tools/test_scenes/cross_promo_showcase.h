#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Tessary {

class CrossPromoAds;

/// Shows the cross-promotion as its network would: the carousel of the campaigns with their panels and the video,
/// and the banner, from the shipped creatives and the remote defaults. The game's own ad policy never offers it.
class CrossPromoShowcase : public Engine::ComponentOf<CrossPromoShowcase> {
 public:
  CrossPromoShowcase();
  ~CrossPromoShowcase() override;

  CrossPromoAds* Network() const { return network_.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::unique_ptr<CrossPromoAds> network_;
  double lastRefresh_ = 0;
};

}  // namespace Tessary
