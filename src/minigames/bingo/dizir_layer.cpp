/*
 * Builds the bingo board from DizirModel, refreshes it and answers its buttons. init() runs
 * initView(), which makes the container nodes, then the controls, and ends in updateView(); a tap
 * on another type and NTF_UPDATE_DIZIR_LAYER later lead to that same refresh. Requests leave as
 * dispatched events, and the answers come back through the listeners set in onEnter(). The fields
 * type_, multiple_ and multipleByType_ decide what a refresh reads from the model. Handlers that
 * would disturb a light or a moving board first ask getBenkoing() or moving_ and do nothing while
 * it is set.
 */
#include "minigames/bingo/dizir_layer.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/bingo.h"
#include "app/events/shop.h"
#include "app/util/music.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "engine/text/digit_strip.h"
#include "minigames/bingo/dizir_layout.h"
#include "minigames/bingo/dizir_panels.h"
#include "minigames/bingo/dizir_pieces.h"
#include "minigames/bingo/dizir_text.h"
#include "model/dizir_model.h"
#include "widgets/shield_layer.h"

namespace quorvel {
namespace {

// 166 of 255 keeps about 65 percent of each channel.
constexpr Colour kPressedTint{166, 166, 166};
constexpr Colour kCostEdge{94, 48, 22};
// The type to open on when the model names none. It has to be one of types_, or no board is chosen
// at the start.
constexpr int kOpenOn = 3;
// Shared by hiding and opening, so the board takes as long to come back as to leave.
constexpr float kMoveSeconds = 0.3f;
constexpr float kShieldSeconds = 0.8f;
constexpr Point kEnergyAt{420, -150};
constexpr Point kTitleAt{180, 270}, kHelpAt{200, 310};
constexpr Point kBarAt{0, -250}, kStartAt{239, -249}, kCooldownAt{239, -250}, kAutoAt{378, -250};
constexpr Point kAutoIconOffset{-2, -23};
constexpr float kTypeY = -250, kCostY = -270, kTypeTextLift = 10;
constexpr Size kMultipleDigit{19, 26};
constexpr float kStripHeight = 40, kStripY = 20;
constexpr int kStripOpacity = 230;
constexpr float kPanelWidth = 165;

// Cells of the first four lines pop in from the left, the first line a little later.
float popDelay(int line, int k) { return line == 1 ? 0.1f * static_cast<float>(k + 1) : 0.1f * static_cast<float>(k); }

const DizirModel& bingo() { return getModel<DizirModel>(); }

// Changes and returns the very node it is given, so callers pass a fresh sprite; one shared with
// the normal look would darken that too. Cascading carries the tint on to the children of the
// look.
NodePtr tinted(NodePtr look) {
  look->setCascadeColour(true);
  look->setColour(kPressedTint);
  return look;
}

}  // namespace

// No type is chosen yet; initTypeButtons() picks one through onSelect().
DizirLayer::DizirLayer(bool inGame) : Listening(kDim), inGame_(inGame), type_(DizirModel::kNoType) {}

void DizirLayer::init() {
  setSize(stage().size());
  initView();
  listenToBackKey([this] { return onBackKey(); });
}

// The order of the steps matters. initTypeButtons() reaches auto_ and autoCancel_ through
// onSelect(), so initAutoMenu() has to come before it. updateView() writes to title_, energy_ and
// shield_ and, through onMultiple(), asks pause_, so it comes last.
void DizirLayer::initView() {
  // The origin of root_ is the middle of the screen, which is the frame that the dizir_layout
  // functions count in.
  root_ = add(Node::create(), {.at = stage().centre()});
  if (const auto backdrop = root_->add(Armature::create("Ani_dizir_bg"))) backdrop->play("Animation1");
  multiples_ = root_->add(Node::create());
  cells_ = root_->add(Node::create());
  lights_ = root_->add(Node::create());
  boxes_ = root_->add(Node::create());
  lineAnims_ = root_->add(Node::create());
  energy_ = root_->add(std::make_shared<DizirEnergy>(), {.at = kEnergyAt});

  // These four are not children of root_, so the move and shrink of onHidden() do not touch them;
  // strip_ is therefore switched off and on by itself.
  strip_ = add(Node::create());
  dialogs_ = add(Node::create());
  rewards_ = add(Node::create());
  shield_ = add(LMVShieldLayer::create(stage().size()), {.visible = false});

  initMenu();
  initAutoMenu();
  initTypeButtons();
  initCostLabel();
  initInfoBar();
  updateView();
}

void DizirLayer::initMenu() {
  title_ = root_->add(util::GetLabel(24, ""), {.at = kTitleAt, .anchor = anchor::kLeft});
  root_->add(button("dizir/bh_btn_dizir_help.png", [] { dispatchEvent(NTF_DIZIR_HELP_LAYER); }), {.at = kHelpAt});
}

void DizirLayer::initAutoMenu() {
  root_->add(util::GetSpriteFromFile("dizir/bh_bg_dizir_button.png"), {.at = kBarAt});
  // Loads a new sprite on each call, so tinting one look leaves the others as they are.
  const auto plain = [](std::string_view picture) -> NodePtr { return util::GetSpriteFromFile(picture); };
  start_ = root_->add(Button::create({plain("dizir/bh_btn_dizir_start_normal.png"),
                                      tinted(plain("dizir/bh_btn_dizir_start_normal.png")),
                                      plain("dizir/bh_btn_dizir_start_normal.png")},
                                     [this] { onStart(); }),
                      {.at = kStartAt, .name = "start"});
  // Shares its place with start_. showPauseButton() swaps the two, so one of them shows at a time.
  pause_ = root_->add(Button::create({plain("dizir/bh_btn_dizir_pause_normal.png"),
                                      tinted(plain("dizir/bh_btn_dizir_pause_normal.png")),
                                      tinted(plain("dizir/bh_btn_dizir_pause_normal.png"))},
                                     [this] { onAutoCancel(); }),
                      {.at = kStartAt, .name = "pause", .visible = false});

  const NodePtr autoLook = plain("dizir/bh_btn_dizir_auto.png");
  if (const auto shine = autoLook->add(Armature::create("Ani_dizir_btn"), {.at = autoLook->centre()}))
    shine->play("autoPlay");
  // A function rather than a node, because two buttons below need this look and each gets its own
  // copy.
  const auto cancelLook = [] {
    return getButtonSprite("dizir/bh_btn_dizir_auto.png", "dizir/bh_icon_dizir_auto.png", kAutoIconOffset);
  };
  auto_ = root_->add(
      Button::create({autoLook, cancelLook(), tinted(plain("dizir/bh_btn_dizir_auto.png"))}, [this] { onAuto(); }),
      {.at = kAutoAt, .name = "auto"});
  // Stands where auto_ stands; enableAuto() shows one and hides the other.
  autoCancel_ =
      root_->add(Button::create({cancelLook(), plain("dizir/bh_btn_dizir_auto.png")}, [this] { onAutoCancel(); }),
                 {.at = kAutoAt, .name = "autoCancel", .visible = false});

  cooldown_ = root_->add(Progress::create("dizir/bh_btn_dizir_start_shield.png", Progress::Kind::kClockwise),
                         {.at = kCooldownAt});
  // Mirrored, the clockwise sweep runs counter-clockwise.
  if (cooldown_) cooldown_->setScaleX(-1);
  // Carries the cooldown's actions in place of cooldown_, which may be null. The start button is
  // thus enabled again even when there is no sweep to draw, and stopping the actions here stops
  // nothing else.
  cooldownDriver_ = root_->add(Node::create());
}

// Makes one button per entry of types_ and then chooses the opening board without a refresh, since
// initView() calls updateView() once everything stands.
void DizirLayer::initTypeButtons() {
  for (std::size_t k = 0; k < types_.size(); ++k) {
    const int type = types_[k];
    // Pictures are numbered by position, from 1, while the button's name and its click carry the
    // type itself.
    const std::string normalText = fmt::format("dizir/bh_txt_normal_fruit_{}.png", k + 1);
    const std::string selectText = fmt::format("dizir/bh_txt_select_fruit_{}.png", k + 1);
    auto typeButton =
        Button::create({getDizirSprite("dizir/bh_btn_dizir_normal.png", "", normalText, kTypeTextLift),
                        getDizirSprite("dizir/bh_btn_dizir_select.png", "", selectText, kTypeTextLift),
                        getDizirSprite("dizir/bh_btn_dizir_select.png", "typeBtn", selectText, kTypeTextLift)});
    // The button owns this handler, so capturing a shared pointer to it would be a cycle that
    // keeps the button alive for good. The weak one is locked only for the length of the click.
    typeButton->setOnClick([this, weak = std::weak_ptr(typeButton), type] {
      if (const auto self = weak.lock()) onSelect(self, type, true);
    });
    // typeButtons_ keeps the order of types_, which the lookup below relies on. The three buttons
    // stand at x -280, -115 and 50.
    typeButtons_.push_back(root_->add(
        typeButton, {.at = Point{dizir::typeX(static_cast<int>(k)), kTypeY}, .name = fmt::format("type{}", type)}));
  }
  // A type named by the model goes before kOpenOn, and kNoType is then dispatched as the choice.
  int openOn = bingo().getDizirType();
  if (openOn != DizirModel::kNoType) {
    dispatchEvent(EVT_CHOOSE_DIZIR_BOARD, DizirModel::kNoType);
  } else {
    openOn = kOpenOn;
  }
  // The position in types_ is also the position in typeButtons_. A type that is not listed chooses
  // nothing, and type_ keeps its value.
  const auto chosen = std::ranges::find(types_, openOn);
  if (chosen != types_.end()) onSelect(typeButtons_[static_cast<std::size_t>(chosen - types_.begin())], openOn, false);
}

// The labels start empty, and updateTimeLabels() writes them. They are keyed by type, not by
// position, and use the same typeX() as the buttons so that each price stays in its button's
// column.
void DizirLayer::initCostLabel() {
  for (std::size_t k = 0; k < types_.size(); ++k) {
    costLabels_[types_[k]] =
        root_->add(util::GetLabel(20, ""), {.at = Point{dizir::typeX(static_cast<int>(k)), kCostY}});
    // A dark edge keeps the price readable on the gold of the chosen board and the jade of the others.
    costLabels_[types_[k]]->setOutline(kCostEdge, 2);
  }
}

void DizirLayer::initInfoBar() {
  const Size device = stage().size();
  const Size grey = util::GetSpriteFromFile("dizir/bg_9b9ea3.png")->size();
  const auto band = strip_->add(
      util::GetScale9Sprite("bg/bh_bg_000000.png", {device.width, kStripHeight}, {0, 0, grey.width, grey.height}),
      {.at = Point{0, kStripY}, .anchor = anchor::kLeft});
  // Nearly opaque: under the board's dimming, what lies beneath (the hall's footer) would read through a fainter one.
  band->setOpacity(kStripOpacity);

  // What differs between the four panels: where the amount stands and how far the icon is scaled.
  struct PanelLook {
    Panel type;
    float amountX, iconScale;
  };
  constexpr PanelLook kPanels[] = {{Panel::kBeans, -2, 0.92f},
                                   {Panel::kCoins, -2, 0.85f},
                                   {Panel::kSilverTickets, 8, 0.45f},
                                   {Panel::kGoldTickets, 8, 0.45f}};
  for (const PanelLook& look : kPanels) {
    // The type is copied into the click handler, because look is a reference that ends with the
    // loop.
    auto panel = LMVCurrencyPanel::create({.background = "bg/bh_bg_currency.png",
                                           .type = look.type,
                                           .minWidth = kPanelWidth,
                                           .onAdd = Click::silent([this, type = look.type] { onBuy(type); }),
                                           .amountX = look.amountX,
                                           .abbreviated = true,
                                           .iconX = -5,
                                           .fontSize = 24,
                                           .addPicture = "button/btn_add_yellow.png",
                                           .colour = {255, 237, 0}});
    panel->setIconScale(look.iconScale);
    panels_.push_back(strip_->add(panel, {.at = Point{0, kStripY}, .anchor = anchor::kLeft}));
  }
  // The panels were all added at x 0; this call spreads them out for the first time.
  onCurrencyPanel();

  const auto record = strip_->add(button("dizir/bh_btn_dizir_record.png", Click::silent([this] { onRecord(); })),
                                  {.at = Point{device.width, 1}, .anchor = anchor::kBottomRight});
  // Placed from the record button: that one is anchored at its right edge, so x minus width is its
  // left edge, and 42 more is the space between the two. Whether it shows is decided once, here,
  // by the address the model holds at this moment.
  strip_->add(LMVLabelButton::createClickedGrayButton("dizir/bh_btn_dizir_probability.png",
                                                      Click::silent([this] { onProbability(); })),
              {.at = Point{record->x() - record->width() - 42, 5},
               .anchor = anchor::kBottomRight,
               .visible = !bingo().getProbabilityUrl().empty()});
  const Point corner{device.width - 50, device.height - 50};
  // close_ and hide_ share the corner, and inGame_ shows just one of them.
  close_ = strip_->add(button("dizir/bh_btn_dizir_close.png", Click::silent([this] { onClose(); }), kTouchMargin),
                       {.at = corner, .name = "close", .visible = !inGame_});
  hide_ = strip_->add(button("dizir/bh_btn_dizir_hide.png", Click::silent([this] { onHidden(); }), kTouchMargin),
                      {.at = corner, .name = "hide", .visible = inGame_});
}

// Lays the panels out from left to right by their present widths, and runs again on
// CurrencyPanelSizeChange, because a wider panel pushes those after it. With all four 165 wide
// they stand at 23, 218, 423 and 628.
void DizirLayer::onCurrencyPanel() {
  // The gap before each panel, one entry per panel; a fifth panel would need a fifth entry. The
  // first is not used, as the row starts at x.
  constexpr float kGaps[] = {0, 30, 40, 40};
  float x = 23;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (i > 0) x += panels_[i - 1]->boundingBox().size.width + kGaps[i];
    panels_[i]->setX(x);
  }
}

void DizirLayer::updateView() {
  title_->setText(bingo().getDizirTime());
  // Has to run before updateBenkos(), since it sets multiple_ for the new type and the cells are
  // built with that value.
  updateMultiples();
  updateBenkos();
  updateBoxs();
  updateEnergy();
  updateLabel();
}

// Rebuilds the whole grid for type_ and multiple_. The maps filled here are what the light chain
// later uses to find a cell by its id or a line's cells by its number.
void DizirLayer::updateBenkos() {
  cells_->removeAllChildren();
  lights_->removeAllChildren();
  // The maps share ownership of the pieces, so they are emptied with the containers; otherwise a
  // light could be played on a piece that is no longer on the board.
  cellsByLine_.clear();
  items_.clear();
  selects_.clear();
  const std::vector<KKBENKOITEM> cells = bingo().getDizirData(type_);
  // Within a line the cells keep the order in which the model gives them, and that order becomes
  // left to right.
  for (const KKBENKOITEM& cell : cells) cellsByLine_[cell.line].push_back(cell);

  int row = 0;
  for (const auto& [line, rowCells] : cellsByLine_) {
    const int n = static_cast<int>(rowCells.size());
    const float y = dizir::rowY(row++);
    // A row of n cells has n - 1 segments. The test k + 1 < n gives none for a single cell.
    for (int k = 0; k + 1 < n; ++k) {
      cells_->add(std::make_shared<DizirLine>(rowCells[k], rowCells[k + 1], type_),
                  {.at = Point{dizir::segmentX(k, n), y}});
    }
    for (int k = 0; k < n; ++k) {
      const KKBENKOITEM& cell = rowCells[k];
      // The row is centred on x 0: with five cells, the first stands at -244, the middle one at 0
      // and the last at 244.
      const Point at{dizir::cellX(k, n), y};
      const auto item = cells_->add(std::make_shared<DizirItem>(cell, multiple_), {.at = at});
      items_[cell.cellId] = item;
      // The light's piece goes into its own container at the same point, under the same id as the
      // item.
      selects_[cell.cellId] = lights_->add(std::make_shared<DizirSelect>(cell, multiple_), {.at = at});
      if (line >= 1 && line <= 4 && k <= 5) {
        item->run(sequence(delay(popDelay(line, k)), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
      }
    }
  }
  // With no cells nothing pops in, so the sound and the shield are left out.
  if (cells.empty()) return;
  shield_->setVisible(true);
  util::LMVMusicUtil::PlayEffectMusic("music/bh_sfx_dizir_fresh.mp3");
  // Runs on the container, so the shield does not depend on any single cell.
  cells_->run(sequence(delay(kShieldSeconds), call([this] { shield_->setVisible(false); })));
}

// The boxes are made anew each time, so a changed count also moves them: three stand at x -180, 0
// and 180, two at -90 and 90.
void DizirLayer::updateBoxs() {
  boxes_->removeAllChildren();
  const std::vector<KKBENKOBOXITEM> boxes = bingo().getDizirBoxs(type_);
  const int m = static_cast<int>(boxes.size());
  for (int k = 0; k < m; ++k) {
    boxes_->add(std::make_shared<DizirBox>(boxes[k], type_, k), {.at = dizir::boxAt(k, m)});
  }
}

void DizirLayer::updateEnergy() {
  energy_->updateView(bingo().getEnergy(type_));
  // The free type shows no energy, though the piece is still given its value.
  energy_->setVisible(type_ != DizirModel::kFreeType);
}

// Brings back the multiple last used with this type, or 1, and builds at most three buttons for
// it. The free type, or one without offers, gets no buttons but still has its multiple set.
void DizirLayer::updateMultiples() {
  multiples_->removeAllChildren();
  // The old buttons have just been removed, so the old choice is dropped; onMultiple() would
  // otherwise enable a button that is gone.
  selectedMultiple_.reset();
  const auto remembered = multipleByType_.find(type_);
  multiple_ = remembered == multipleByType_.end() ? 1 : remembered->second;
  const std::vector<int> offered = bingo().getMultiples(type_);
  if (type_ == DizirModel::kFreeType || offered.empty()) return;
  for (int i = 0; i < std::min<int>(dizir::kShownMultiples, static_cast<int>(offered.size())); ++i) {
    const int m = offered[static_cast<std::size_t>(i)];
    auto choice = Button::create({getMultipleSprite("dizir/bh_btn_dizir_mult_normal.png", "", m, false),
                                  getMultipleSprite("dizir/bh_btn_dizir_mult_select.png", "", m, true),
                                  getMultipleSprite("dizir/bh_btn_dizir_mult_select.png", "beiLv", m, true)});
    // Weak for the same reason as in the type buttons: the handler belongs to the button.
    choice->setOnClick([this, weak = std::weak_ptr(choice), m] {
      if (const auto self = weak.lock()) onMultiple(self, m, true);
    });
    multiples_->add(choice, {.at = dizir::multipleAt(i), .name = fmt::format("multiple{}", m)});
    // Marks the remembered multiple without sound or refresh, as this may be the middle of
    // updateView().
    if (m == multiple_) onMultiple(choice, m, false);
  }
}

// Called by a tap and by updateMultiples(); byUser tells them apart. The chosen button is
// disabled, so it cannot be tapped twice, and the former one is enabled first.
void DizirLayer::onMultiple(const ButtonPtr& choice, int multiple, bool byUser) {
  // While a light is under way, the board moves or the pause button shows, the multiple stays
  // fixed, because the next automatic light is priced and sent with it.
  if (bingo().getBenkoing() || moving_ || pause_->isVisible()) return;
  if (byUser) playClickSound();
  if (selectedMultiple_) selectedMultiple_->setEnabled(true);
  selectedMultiple_ = choice;
  choice->setEnabled(false);
  multiple_ = multiple;
  multipleByType_[type_] = multiple;
  // In a rebuild updateView() goes on to the cells and labels by itself; only a tap has to refresh
  // them here.
  if (!byUser) return;
  updateBenkos();
  updateLabel();
}

// Switches the board to another type. As with the multiples, the chosen button is disabled, and
// byUser false means that the caller refreshes the view later.
void DizirLayer::onSelect(const ButtonPtr& choice, int type, bool byUser) {
  if (bingo().getBenkoing() || moving_) return;
  if (byUser) playClickSound();
  if (selectedType_) selectedType_->setEnabled(true);
  selectedType_ = choice;
  choice->setEnabled(false);
  type_ = type;
  // Auto mode does not carry over to another type: it is switched off here and the two auto
  // buttons are set to match. The free type offers no auto at all.
  dispatchEvent(EVT_AUTO_DIZIR, false);
  auto_->setVisible(type != DizirModel::kFreeType);
  autoCancel_->setVisible(false);
  if (byUser) updateView();
}

// Starts the one-second timer afresh and fills the labels at once, rather than after the first
// tick. The labels come after the timer, so that updateTimeLabels() can stop it straight away when
// no board is counting.
void DizirLayer::updateLabel() {
  stopTimer("countdown");
  every("countdown", 1, [this](float) {
    // Goes out before the labels are read again, since nothing in this class lowers timeLeft
    // itself.
    dispatchEvent(EVT_DIZIR_SECOND_PASSED);
    updateTimeLabels();
  });
  updateTimeLabels();
}

// Writes the label of each type, not just the chosen one, each with the multiple remembered for
// that type. Once no board has time left the timer ends, and it takes another updateLabel() to
// start it.
void DizirLayer::updateTimeLabels() {
  bool counting = false;
  for (const int type : types_) {
    const auto label = costLabels_.find(type);
    if (label == costLabels_.end()) continue;
    const KKBENKOINFO board = bingo().getDizirInfo(type);
    const auto remembered = multipleByType_.find(type);
    label->second->setText(dizir::typeLabel(board, remembered == multipleByType_.end() ? 1 : remembered->second));
    counting |= board.timeLeft > 0;
  }
  if (!counting) stopTimer("countdown");
}

// Shrinks the board into the position the model gives for the entry button. moving_ stays true
// until the action ends, which keeps a second tap from starting another move.
void DizirLayer::onHidden() {
  playClickSound();
  if (moving_) return;
  moving_ = true;
  dispatchEvent(EVT_HIDE_DIZIR, true);
  root_->run(
      sequence(easeExponentialOut(together(moveTo(kMoveSeconds, bingo().getButtonPos()), scaleTo(kMoveSeconds, 0))),
               call([this] {
                 // The layer is switched off only at the end, so the shrinking can be seen. From
                 // then on onTouchBegan() returns false.
                 moving_ = false;
                 setVisible(false);
                 strip_->setVisible(false);
               })));
}

// The reverse of onHidden(), and only for a hidden board. The layer has to be visible before the
// move starts, while the strip returns after it.
void DizirLayer::onOpenDizirLayer() {
  if (!bingo().getHidden()) return;
  setVisible(true);
  moving_ = true;
  dispatchEvent(EVT_HIDE_DIZIR, false);
  root_->run(sequence(easeExponentialOut(together(moveTo(kMoveSeconds, stage().centre()), scaleTo(kMoveSeconds, 1))),
                      call([this] {
                        moving_ = false;
                        strip_->setVisible(true);
                      })));
}

// Returns whether the board used the key. At a table it hides the board, and a board already
// hidden leaves the key unused. Elsewhere it closes the board, but during a light the key is used
// up with no effect.
bool DizirLayer::onBackKey() {
  if (inGame_) {
    if (bingo().getHidden()) return false;
    onHidden();
    return true;
  }
  if (!bingo().getBenkoing()) removeFromParent();
  return true;
}

void DizirLayer::onClose() {
  if (bingo().getBenkoing()) return;
  playClickSound();
  removeFromParent();
}

// Only asks for the records; the dialog opens when NTF_SHOW_DIZIR_RECORD_LAYER arrives.
void DizirLayer::onRecord() {
  if (bingo().getBenkoing() || moving_) return;
  playClickSound();
  dispatchEvent(EVT_DIZIR_RECORD);
}

void DizirLayer::onProbability() {
  if (bingo().getBenkoing() || moving_) return;
  playClickSound();
  reportClick("Tessolo-概率公示-点击");
  // Read anew at the click, so it may differ from what decided the button's visibility, and an
  // empty one opens nothing.
  const std::string url = bingo().getProbabilityUrl();
  if (!url.empty()) dispatchEvent(NTF_SHOW_WEBVIEW, url);
}

// Beans and coins go through the same quick-pay event, told apart by 0 and 1, while the two
// tickets have events of their own.
void DizirLayer::onBuy(Panel panel) {
  if (moving_) return;
  playClickSound();
  switch (panel) {
    case Panel::kBeans:
      reportClick("Tessolo-游戏豆购买-点击");
      return dispatchEvent(NTF_GAME_QUICK_PAY, 0);
    case Panel::kCoins:
      reportClick("Tessolo-Kestu币购买-点击");
      return dispatchEvent(NTF_GAME_QUICK_PAY, 1);
    case Panel::kSilverTickets:
      reportClick("Tessolo-银票购买-点击");
      // The toast says that silver tickets cannot be exchanged during a game.
      if (inGame_) return toast("游戏中不支持兑换银票");
      return dispatchEvent(NTF_GET_QUICK_ECHANGE_INFO, {.nType = 1, .nPropId = kPropSilverTicket});
    case Panel::kGoldTickets:
      reportClick("Tessolo-金票购买-点击");
      return dispatchEvent(NTF_SHOP_BUYPROPS, config::getProductId(kPropGoldTicket));
    default:
      return;
  }
}

NodePtr DizirLayer::getButtonSprite(std::string_view image, std::string_view icon, Point offset) {
  const NodePtr look = util::GetSpriteFromFile(image);
  if (!icon.empty()) look->add(sprite(icon), {.at = look->centre() + offset});
  return look;
}

// Layers a text picture over either a still image or an animation. With an animation the image
// only lends its size, so all looks of a button measure alike, and if the armature cannot be made
// the text still shows.
NodePtr DizirLayer::getDizirSprite(std::string_view image, std::string_view animation, std::string_view text,
                                   float lift) {
  const NodePtr holder = Node::create(util::GetSpriteFromFile(image)->size());
  if (animation.empty()) {
    holder->add(util::GetSpriteFromFile(image), {.at = holder->centre()});
  } else if (const auto look = holder->add(Armature::create("Ani_dizir_btn"), {.at = holder->centre()})) {
    look->play(animation);
  }
  holder->add(sprite(text), {.at = holder->centre() + Point{0, lift}});
  return holder;
}

NodePtr DizirLayer::getMultipleSprite(std::string_view image, std::string_view animation, int multiple, bool selected) {
  const NodePtr holder = getDizirSprite(image, animation, "", 0);
  const char* digits = selected ? "dizir/bh_num_dizir_mult_select.png" : "dizir/bh_num_dizir_mult_normal.png";
  // The strip's glyphs are counted from '0', and ':' follows '9' in ASCII, so ':' picks glyph 10,
  // right after the ten digits. For a multiple of 5 the text is ":5", which draws glyphs 10 and 5.
  holder->add(DigitStrip::create(fmt::format(":{}", multiple), digits, kMultipleDigit, '0'),
              {.at = holder->centre(), .anchor = anchor::kCentre});
  return holder;
}

void DizirLayer::onEnter() {
  addEventListener(NTF_DIZIR_LIGHT_ANIM_END, &DizirLayer::onSingleLightAnimEnd);
  // Sent at the end of the flight in animLightLineMove(); this is how the chain goes on to the
  // next automatic light.
  addEventListener(NTF_DIZIR_LINE_ANIM_END, [this] { autoDizirLight(); });
  addEventListener(NTF_UPDATE_DIZIR_LAYER, [this] { updateView(); });
  addEventListener(CurrencyPanelSizeChange, &DizirLayer::onCurrencyPanel);
  addEventListener(NTF_DIZIR_LIGHT_FAILED, &DizirLayer::onLightFailed);
  addEventListener(NTF_DIZIR_LIGHT_FINISH, &DizirLayer::onLightFinish);
  addEventListener(NTF_OPEN_DIZIR_LAYER, &DizirLayer::onOpenDizirLayer);
  addEventListener(NTF_DIZIR_BOX_REWARD, [this] {
    updateBoxs();
    updateEnergy();
  });
  addEventListener(NTF_CLOSE_DIZIR_LAYER, [this] { removeFromParent(); });
  addEventListener(NTF_SHOW_DIZIR_BOX_LAYER, [this] { dialogs_->add(makeView<DizirBoxLayer>()); });
  addEventListener(NTF_SHOW_DIZIR_BOX_COMFIRM,
                   [this](const KKBENKOBOXREWARD& box) { dialogs_->add(makeView<DizirBoxConfirmDialog>(box)); });
  addEventListener(NTF_SHOW_DIZIR_RECORD_LAYER, [this] { dialogs_->add(makeView<DizirRecordLayer>()); });
  addEventListener(NTF_DIZIR_HELP_LAYER, [this] { dialogs_->add(makeView<DizirHelpDialog>()); });
  // Awards that come without a cell or a line: those fields are filled with kNoType, and the
  // reward layer is told not to wait for a tap.
  addEventListener(NTF_SHOW_DIZIR_REWARD_LAYER, [this](const std::vector<KKPROPITEMNUM>& awards) {
    createRewardLayer({.type = DizirModel::kNoType,
                       .cellId = DizirModel::kNoType,
                       .firstLine = DizirModel::kNoType,
                       .lines = DizirModel::kNoType,
                       .awards = awards},
                      false);
  });
  addEventListener(NTF_HIDE_DIZIR_REWARD_LAYER, &DizirLayer::removeDizirRewardLayer);
}

// The event goes out here and not in onClose(), because the back key and NTF_CLOSE_DIZIR_LAYER
// remove the layer without passing through there.
void DizirLayer::onExit() {
  dispatchEvent(EVT_DIZIR_CLOSED);
  Listening::onExit();
}

// Hidden, the board lets the table have its touches.
bool DizirLayer::onTouchBegan(const Touch&) { return isVisible(); }

}  // namespace quorvel
