/*
 * Fills the type registry with the screens' component types, so that scene data naming one of them
 * can be turned into an object. It is one straight run of calls without branches: first the opener
 * of the legal pages is installed, then types are registered one by one, with the legacy gallery's
 * group added through a function of its own. Register is a template over the component class, so a
 * new component's header has to be included above before its line can be added.
 */
#include "ui/screen_registration.h"

#include "engine/scene/type_registry.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_done_experience_manager.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/create_ready_panel.h"
#include "ui/create/hint_button.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"
#include "ui/create/indexed_progress_shapes.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/create/zoom_buttons.h"
#include "ui/gift/gift_color_button.h"
#include "ui/gift/gift_create_panel.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/layout/children_by_height.h"
#include "ui/layout/ratio_fixes.h"
#include "ui/layout/safe_area_resizers.h"
#include "ui/layout/ui_color_refs.h"
#include "ui/legacy/background_palette.h"
#include "ui/legacy/button_swipe.h"
#include "ui/legacy/daily_reward_box.h"
#include "ui/legacy/drag_event_transfer.h"
#include "ui/legacy/drag_other_object.h"
#include "ui/legacy/fast_scroller.h"
#include "ui/legacy/flash_panel.h"
#include "ui/legacy/inert_widgets.h"
#include "ui/legacy/legacy_gallery_registration.h"
#include "ui/legacy/reward_box_slider.h"
#include "ui/legacy/tab_selection.h"
#include "ui/legacy/ui_palette.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/locked_rock_button_progress.h"
#include "ui/menu/menu_preview.h"
#include "ui/menu/menu_sprite.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/menu/select_mode_popup.h"
#include "ui/menu/welcome_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/notifications/update_panel.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/onboarding/first_paint_onboarding.h"
#include "ui/onboarding/hint_marker.h"
#include "ui/onboarding/hint_onboarding.h"
#include "ui/onboarding/menu/collection_menu_onboarding.h"
#include "ui/palette/color_category_tab.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/disc_image.h"
#include "ui/palette/element_name_panel.h"
#include "ui/palette/hider.h"
#include "ui/play/locked_rock_progress_panel.h"
#include "ui/play/locked_suggestion_animation.h"
#include "ui/play/play_area.h"
#include "ui/play/play_area_preview.h"
#include "ui/play/play_area_rock_button.h"
#include "ui/play/play_menu_panel.h"
#include "ui/play/repaint_popup.h"
#include "ui/rating/rate_popup.h"
#include "ui/rating/rating_helper.h"
#include "ui/settings/about_panel.h"
#include "ui/settings/legal_pages_opener.h"
#include "ui/settings/sound_toggle.h"
#include "ui/settings/vibrations_toggle.h"
#include "ui/share/share_image_panel.h"
#include "ui/shell/ignore_activation.h"
#include "ui/shell/modal_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

// The caller owns the registry, and it is filled in place. A component left out of this list is
// not registered by name here, so scene data that uses it depends on some other registration.
// Field and operation names come from the components themselves: AboutPanel::Describe, for one,
// supplies those of the settings panel. A new field or operation therefore needs no change here,
// while a renamed class does.
void RegisterScreenComponents(Engine::TypeRegistry& registry) {
  // Not a component: this hands the legal-page link its implementation and needs no registry.
  // Coming first, it is in place before a type is registered below. A second call of this function
  // would install the same static object again.
  InstallLegalPagesOpener();
  registry.Register<AboutPanel>();
  // One type serves both the effects switch and the music switch; its "Type" field tells them
  // apart, so music has no registration of its own.
  registry.Register<SoundToggle>();
  registry.Register<VibrationsToggle>();
  registry.Register<TessaryUI>();
  registry.Register<PlonketUI>();
  registry.Register<ModalPanel>();
  registry.Register<IgnoreActivation>();
  registry.Register<PlayArea>();
  registry.Register<PlayMenuPanel>();
  registry.Register<PlayAreaRockButton>();
  registry.Register<LockedRockProgressPanel>();
  registry.Register<LockedSuggestionAnimation>();
  registry.Register<WelcomePanel>();
  registry.Register<CollectionMenuOnboarding>();
  registry.Register<RepaintPopup>();
  registry.Register<PlayAreaPreview>();
  registry.Register<CreateArea>();
  registry.Register<CreateHeaderPanel>();
  registry.Register<HintButton>();
  registry.Register<CreateReadyPanel>();
  registry.Register<ColorPalette>();
  registry.Register<UndoRedoPanel>();
  registry.Register<CreateDoneExperienceManager>();
  registry.Register<ZoomInButton>();
  registry.Register<ResetZoomButton>();
  registry.Register<IndexedColoringCreatePanel>();
  registry.Register<IndexedColorButton>();
  registry.Register<IndexedColoringProgressBar>();
  registry.Register<IndexedProgressRing>();
  registry.Register<IndexedProgressCapsule>();
  registry.Register<FingerPanel>();
  registry.Register<HintMarker>();
  registry.Register<HintOnboarding>();
  registry.Register<FirstPaintOnboarding>();
  registry.Register<CreateAreaZoomOnboarding>();
  registry.Register<DailyRewardBox>();
  registry.Register<FlashPanel>();
  registry.Register<RewardBoxSlider>();
  registry.Register<ButtonSwipe>();
  registry.Register<DragEventTransfer>();
  registry.Register<DragOtherObject>();
  registry.Register<RockArea>();
  registry.Register<AddLocalizationToTexts>();
  registry.Register<UIPalette>();
  // Takes the same registry, so the gallery's types land beside those named here; a type
  // registered there does not need a line of its own in this list.
  RegisterLegacyGalleryComponents(registry);
  registry.Register<BackgroundPalette>();
  registry.Register<TabSelection>();
  registry.Register<FastScroller>();
  registry.Register<CreateElementButton>();
  registry.Register<ColorCategoryTab>();
  registry.Register<ElementNamePanel>();
  registry.Register<Hider>();
  registry.Register<DiscImage>();
  registry.Register<ResizeBySafeAreaBottom>();
  registry.Register<ResizeBySafeAreaTop>();
  registry.Register<SimpleFixByRatio>();
  registry.Register<RatioFixWithAnimator>();
  registry.Register<ScaleTablet>();
  registry.Register<ScaleChildrenByHeight>();
  registry.Register<ResizeChildrenByHeight>();
  registry.Register<UIColorRef>();
  registry.Register<UIEffectColorRef>();
  registry.Register<NotificationPanel>();
  registry.Register<UpdatePanel>();
  // ShareImagePanel describes operations such as "OnSave" and "OnShare", which is how scene data
  // can reach its methods by name.
  registry.Register<ShareImagePanel>();
  registry.Register<RatePopup>();
  // The in-app review runs as a routine on an instance of this component, so the type has to be
  // known to the registry; the store page is opened by a static method and needs no instance.
  registry.Register<RatingHelper>();
  registry.Register<GiftCreatePanel>();
  registry.Register<GiftColorButton>();
  registry.Register<GiftReceivePanel>();
  registry.Register<RockCollectionMenu>();
  registry.Register<RockCollectionPanel>();
  registry.Register<CollectionRockButton>();
  registry.Register<LockedRockButtonProgress>();
  registry.Register<SelectModePopup>();
  registry.Register<MenuSprite>();
  registry.Register<MenuPreview>();
}

}  // namespace Tessary
