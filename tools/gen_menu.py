#!/usr/bin/env python3
"""Writes assets/scenes/menu.json: the "Main Menu" scene's layout on the 1920x1080 design canvas,
in the object format of assets/scenes/restaurant.json (docs/content.md), and the table of the map's
150 level buttons. Edit the tables here and run `python3 tools/gen_menu.py`; commit both files."""
import argparse
import json
import math
import pathlib

import gen_gamedata  # the level model: the map's star and key thresholds

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes" / "menu.json"

# World views: (first level, last level, star total that opens the world), the totals from the model.
WORLDS = [(first, last, stars) for (first, last), stars in
          zip([(1, 20), (21, 40), (41, 60), (61, 100), (101, 145)], gen_gamedata.world_stars())]
LEVEL_KEYS = gen_gamedata.map_rows()  # level -> (requiredKeys, slotKeys)
BUFFET = range(146, 151)
VIEW_HEIGHT = 880    # the scroll views sit below the wallet bar
STEP = 170           # height between two level buttons
SNAKE = [-520, -260, 0, 260, 520, 260, 0, -260]  # x of the buttons, repeating up the map


def content_height(count):
    return count * STEP + 340


def level_rows():
    rows = []
    for view, (first, last, _) in enumerate(WORLDS):
        count = last - first + 1
        height = content_height(count)
        overflow = height - VIEW_HEIGHT
        for i in range(count):
            y = -height / 2 + 200 + i * STEP
            # The scroll value that centres this button in its view (0 bottom, 1 top).
            value = min(1.0, max(0.0, 0.5 + y / overflow))
            rows.append([first + i, view, SNAKE[i % len(SNAKE)], round(y), *LEVEL_KEYS[first + i], round(value, 4)])
    for i, level in enumerate(BUFFET):
        rows.append([level, -1, buffet_table_x(i), 0, *LEVEL_KEYS[level], 0.0])
    return rows


def button(name, pos, size, sprite, text, op, arg=None, font=40, **extra):
    node = {"name": name, "position": pos, "size": size, "sprite": sprite, "text": text, "fontSize": font,
            "textColor": "#FFFFFF", "button": op}
    if arg:
        node["argument"] = arg
    node.update(extra)
    return node


def label(name, pos, size, text, font=44, **extra):
    node = {"name": name, "position": pos, "size": size, "text": text, "fontSize": font, "textColor": "#3B2A1E"}
    node.update(extra)
    return node


def layer(name, *dialogs):
    return {"name": name, "size": [1920, 1080], "sprite": "dialogBackdrop", "active": False, "children": list(dialogs)}


def dialog(name, size, children, active=False):
    return {"name": name, "size": size, "sprite": "dialogPanel", "scale": 0.8, "active": active, "children": children}


def close(name, dialog_name, op="clickOnCrossOfDialogues", pos=None):
    return button(name, pos or [0, -200], [300, 96], "buttonGrey", "Close", op, dialog_name)


SPRITES = {
    "menuBackground": {"shape": "rect", "color": "#F8C77D", "size": [1920, 1080]},
    "mapBackground": {"shape": "rect", "color": "#9BD27A", "size": [1920, 1080]},
    "mapPath": {"shape": "roundrect", "color": "#E9D3A4", "size": [120, 120]},
    "walletBar": {"shape": "rect", "color": "#3B2A1ECC", "size": [1920, 200]},
    "walletSlot": {"shape": "roundrect", "color": "#FFF4E0", "size": [300, 90]},
    "dialogBackdrop": {"shape": "rect", "color": "#00000099", "size": [1920, 1080]},
    "dialogPanel": {"shape": "roundrect", "color": "#FFF4E0", "size": [760, 560]},
    "buttonGreen": {"shape": "roundrect", "color": "#5CB85C", "size": [300, 96]},
    "buttonGrey": {"shape": "roundrect", "color": "#9E9E9E", "size": [300, 96]},
    "buttonRed": {"shape": "roundrect", "color": "#D9534F", "size": [300, 96]},
    "buttonBlue": {"shape": "roundrect", "color": "#428BCA", "size": [300, 96]},
    "buttonRound": {"shape": "circle", "color": "#428BCA", "size": [110, 110]},
    "levelLocked": {"shape": "circle", "color": "#8D8D8D", "size": [130, 130]},
    "levelOpen": {"shape": "circle", "color": "#2F80C8", "size": [130, 130]},
    "levelComplete": {"shape": "circle", "color": "#5CB85C", "size": [130, 130]},
    "levelRing": {"shape": "ring", "color": "#FFFFFF", "size": [170, 170]},
    "starEarned": {"emoji": "⭐", "size": [44, 44]},
    "starEmpty": {"emoji": "⭐", "tint": "#555555", "size": [44, 44]},
    "iconCoins": {"emoji": "🪙", "size": [72, 72]},
    "iconGems": {"emoji": "💎", "size": [72, 72]},
    "iconEnergy": {"emoji": "⚡", "size": [72, 72]},
    "iconKey": {"emoji": "🔑", "size": [56, 56]},
    "iconTicket": {"emoji": "🎟", "size": [72, 72]},
    "iconSettings": {"emoji": "⚙", "size": [90, 90]},
    "iconHome": {"emoji": "🏠", "size": [90, 90]},
    "iconVideo": {"emoji": "🎬", "size": [72, 72]},
    "iconSoundOn": {"emoji": "🔊", "size": [80, 80]},
    "iconSoundOff": {"emoji": "🔇", "size": [80, 80]},
    "iconMusicOn": {"emoji": "🎵", "size": [80, 80]},
    "iconMusicOff": {"emoji": "🎵", "tint": "#555555", "size": [80, 80]},
    "iconTrophy": {"emoji": "🏆", "size": [80, 80]},
    "iconGames": {"emoji": "🎮", "size": [80, 80]},
    "iconExit": {"emoji": "🚪", "size": [80, 80]},
    "iconInfo": {"emoji": "📜", "size": [80, 80]},
    "iconArrow": {"emoji": "👇", "size": [80, 80]},
    "iconClock": {"emoji": "⏱", "size": [72, 72]},
    "iconDishes": {"emoji": "🍽", "size": [96, 96]},
    "iconThumbsUp": {"emoji": "👍", "size": [96, 96]},
    "iconTargetCoins": {"emoji": "🪙", "size": [96, 96]},
    "iconNoBurn": {"emoji": "🔥", "size": [96, 96]},
    "iconNoBin": {"emoji": "🗑", "size": [96, 96]},
    "iconNoAngry": {"emoji": "😠", "size": [96, 96]},
    "redStrip": {"shape": "rect", "color": "#D9534FAA", "size": [500, 8]},
    "buildingFirst": {"emoji": "🏠", "size": [220, 220]},
    "buildingSecond": {"emoji": "🏨", "size": [220, 220]},
    "buildingThird": {"emoji": "🏪", "size": [220, 220]},
    "buildingFourth": {"emoji": "🏰", "size": [220, 220]},
    "buildingFifth": {"emoji": "🎡", "size": [220, 220]},
    "buffetButton": {"emoji": "🍱", "size": [130, 130]},
    "splashScreen": {"shape": "rect", "color": "#F8C77D", "size": [1920, 1080]},
    "loadingScreen": {"shape": "rect", "color": "#3B2A1E", "size": [1920, 1080]},
    "loadingBar": {"shape": "circle", "color": "#FFD54A", "size": [220, 220]},
    "nativeAdSlot": {"shape": "roundrect", "color": "#FFFFFF00", "size": [600, 160]},
    "wheel": {"emoji": "🎡", "size": [300, 300]},
    "giftBonus": {"emoji": "🎁", "size": [200, 200]},
    "iconComingUp": {"emoji": "🚧", "size": [80, 80]},
}

LANGUAGES = [("English", "localizedText_en.json"), ("日本語", "localizedText_japanes.json"),
             ("한국어", "localizedText_korean.json"), ("Bahasa Indonesia", "localizedText_indonesia.json"),
             ("ภาษาไทย", "localizedText_thai.json"), ("Türkçe", "localizedText_turkish.json"),
             ("Русский", "localizedText_russia.json")]


def worlds():
    views = []
    for view, (first, last, _) in enumerate(WORLDS):
        height = content_height(last - first + 1)
        deco = []
        if view == 0:
            deco = [{"name": "Image1", "position": [-700, -height / 2 + 560], "sprite": "buildingFirst", "tap": False},
                    {"name": "Image2", "position": [-700, -height / 2 + 560], "sprite": "buildingSecond", "tap": False,
                     "active": False}]
        if view == 3:
            deco = [{"name": "Image3", "position": [700, -height / 2 + 600], "sprite": "buildingThird", "tap": False},
                    {"name": "Image4", "position": [700, -height / 2 + 600], "sprite": "buildingFourth", "tap": False,
                     "active": False}]
        if view == 4:
            deco = [{"name": "Image5", "position": [-720, height / 2 - 400], "sprite": "buildingFifth", "tap": False}]
        views.append({"name": f"World{view}", "position": [0, -100], "size": [1920, VIEW_HEIGHT],
                      "active": view == 0, "children": [
                          {"name": f"World{view}Content", "size": [1920, height], "sprite": "mapBackground",
                           "tap": False, "children": deco}]})
    return views


WHATS_NEW = [
    ("New restaurants", "Cook in six restaurants, from street food to a bakery."),
    ("Kitchen upgrades", "Spend your coins on faster stoves and finer plates."),
    ("Buffet tables", "Use tickets to serve the endless buffet tables."),
    ("Daily rewards", "Come back every day for a bonus and a spin of the wheel."),
]


def whats_new():
    """The what's-new popup: four pages, each but the last with a button to the next one."""
    pages = []
    for i, (title, text) in enumerate(WHATS_NEW):
        children = [label(f"WhatsNewTitle{i}", [0, 180], [640, 80], title, 52),
                    label(f"WhatsNewText{i}", [0, 40], [640, 160], text, 40)]
        if i + 1 < len(WHATS_NEW):
            children.append(button(f"WhatsNewNext{i}", [0, -140], [300, 96], "buttonGreen", "Next",
                                   f"ShowWhatsnewNextPopupClicked({i + 1})"))
        pages.append({"name": f"WhatsNewPage{i}", "size": [760, 460], "active": i == 0, "children": children})
    return dialog("WhatsnewPopup", [760, 560], pages + [
        button("WhatsNewClose", [340, 240], [70, 70], "buttonRound", "X", "ShowWhatsnewPopupCross", font=36)])


def coming_up_button():
    """The map's coming-up button, above its settings and exit buttons."""
    return button("ComingUpButton", [-840, -160], [110, 110], "buttonRound", "", "tapOnOpenPage", children=[
        {"name": "ComingUpIcon", "size": [80, 80], "sprite": "iconComingUp", "tap": False}])


def coming_up_page():
    """The page the coming-up button opens, over its own backdrop."""
    return layer("ComingUpLayer", dialog("ComingUpPage", [760, 460], [
        label("ComingUpTitle", [0, 140], [640, 80], "Coming soon", 56),
        label("ComingUpText", [0, 20], [640, 140], "New restaurants and dishes are on their way!", 40),
        close("ComingUpClose", "ComingUpPage", "clickOnCrossButtonOfPage", [0, -140])]))
# ---- From the map into a level: the target screens, the objective screen, the upgrade shop's
# window, the gift box and the menu's tutorial hand.

LEVEL_START_SPRITES = {
    "iconQuestion": {"emoji": "❓", "size": [80, 80]},
    "iconExclamation": {"emoji": "❗", "size": [60, 60]},
    "iconCheck": {"emoji": "✅", "size": [48, 48]},
    "iconLock": {"emoji": "🔒", "size": [56, 56]},
    "iconHand": {"emoji": "👆", "size": [110, 110]},
    "iconStove": {"emoji": "🍳", "size": [120, 120]},
    "boostNoBurn": {"emoji": "🧯", "size": [90, 90]},
    "boostInstantCook": {"emoji": "⚡", "size": [90, 90]},
    "boostHappyCustomer": {"emoji": "😊", "size": [90, 90]},
    "boostDoubleCoins": {"emoji": "💰", "size": [90, 90]},
    "boostSlot": {"shape": "circle", "color": "#FFFFFF", "size": [130, 130]},
    "jobsFill": {"shape": "circle", "color": "#FFD54A", "size": [70, 70]},
    "counterBadge": {"shape": "circle", "color": "#D9534F", "size": [50, 50]},
    "hintBubble": {"shape": "roundrect", "color": "#FFF9C4", "size": [360, 90]},
    "detailPanel": {"shape": "roundrect", "color": "#FFE7B3", "size": [820, 300]},
    "bonusLevelOne": {"emoji": "🎉", "size": [200, 200]},
    "bonusLevelTwo": {"emoji": "🎊", "size": [200, 200]},
}
SPRITES.update(LEVEL_START_SPRITES)

# The four boost places, left to right: component, sprite.
BOOSTS = [("StoveBoost", "boostNoBurn"), ("StoveInstantBoost", "boostInstantCook"),
          ("CustomerBoost", "boostHappyCustomer"), ("DoubleCoinsBoost", "boostDoubleCoins")]


def hint(name, pos, text, size=(360, 90)):
    return {"name": name, "position": pos, "size": list(size), "sprite": "hintBubble", "text": text, "fontSize": 30,
            "textColor": "#3B2A1E", "tap": False, "active": False}


def boost_place(index, component, sprite):
    # Children 0 and 1 are what the boost switches: shown while on, shown while off.
    name = f"Boost{index}"
    return {"name": name, "position": [-270 + 180 * index, -200], "size": [130, 130], "sprite": "boostSlot",
            "color": "#9E9E9E", "component": component, "children": [
                {"name": f"{name}On", "position": [40, 40], "size": [48, 48], "sprite": "iconCheck", "tap": False,
                 "active": False},
                {"name": f"{name}Off", "size": [10, 10], "active": False},
                {"name": f"{name}Icon", "size": [90, 90], "sprite": sprite, "tap": False},
                {"name": f"{name}Counter", "position": [45, -45], "size": [50, 50], "sprite": "counterBadge",
                 "tap": False, "children": [
                     label(f"{name}CounterText", [0, 0], [50, 50], "+", 30, textColor="#FFFFFF")]},
                {"name": f"{name}Lock", "position": [-42, 42], "size": [48, 48], "sprite": "iconLock", "tap": False}]}


def target_screen():
    children = [
        label("TargetLevelText", [0, 390], [600, 80], "1 - 1", 60),
        {"name": "TargetStars", "position": [0, 285], "size": [300, 60], "children": [
            {"name": f"TargetStar{i}", "position": [-70 + 70 * i, 0], "size": [56, 56], "sprite": "starEmpty",
             "tap": False} for i in range(3)]},
        # One key slot under each sub-level's star; the one of the job that gives the key shows.
        {"name": "TargetKeys", "position": [0, 240], "size": [300, 40], "children": [
            {"name": f"TargetKey{i}", "position": [-70 + 70 * i, 0], "size": [40, 40], "sprite": "iconKey",
             "tap": False, "enabled": False} for i in range(3)]},
        # The jobs done as a pie beside the stars: none, half, full.
        {"name": "TargetStarFill", "position": [-190, 285], "size": [70, 70], "sprite": "jobsFill", "fill": "radial",
         "fillAmount": 0, "tap": False},
        {"name": "TargetCenter", "position": [0, 110], "size": [10, 10]},
        {"name": "TargetLeft", "position": [-150, 110], "size": [10, 10]},
        {"name": "TargetRight", "position": [150, 110], "size": [10, 10]},
        {"name": "TargetIcon", "position": [0, 110], "size": [110, 110], "sprite": "iconTargetCoins", "tap": False,
         "children": [label("TargetCount", [0, -80], [220, 60], "", 40)]},
        {"name": "SideTargetIcon", "position": [150, 110], "size": [110, 110], "sprite": "iconNoBurn", "tap": False,
         "enabled": False},
        {"name": "TargetTimerIcon", "position": [-240, -10], "size": [72, 72], "sprite": "iconClock", "tap": False},
        label("TargetTimerText", [-140, -10], [160, 60], "", 40),
        {"name": "TargetRedStrip", "position": [0, -50], "size": [500, 8], "sprite": "redStrip", "tap": False},
        label("TargetSentence", [0, -100], [820, 90], "", 34),
        {"name": "TargetBoosts", "size": [10, 10], "children": [boost_place(i, c, sp) for i, (c, sp) in
                                                                 enumerate(BOOSTS)]},
        button("TargetCloseButton", [-300, -400], [200, 96], "buttonGrey", "Back", "hideTargetScreen"),
        # The upgrade button shows from level 4 on; the play button then moves to its place.
        button("UpgradeButton", [-40, -400], [260, 96], "buttonBlue", "Upgrade", "clickOnUpgradeButton",
               active=False, children=[
                   {"name": "UpgradeExclamation", "position": [120, 40], "size": [60, 60], "sprite": "iconExclamation",
                    "tap": False, "active": False}]),
        {"name": "PlaceOfPlayButton", "position": [250, -400], "size": [10, 10]},
        button("TargetPlayButton", [120, -400], [300, 96], "buttonGreen", "Play", "clickOnPlayButtonOfTargetScreen"),
        button("TargetDetailsButton", [380, 390], [90, 90], "buttonRound", "", "clickOnShowTargetContent", children=[
            {"name": "TargetDetailsIcon", "size": [70, 70], "sprite": "iconQuestion", "tap": False}]),
        hint("LevelObjectivePopup", [150, 300], "Tap to see your job"),
        hint("TargetUpgradeHint", [-40, -308], "Upgrade your kitchen!", (420, 56)),
        hint("TargetBoostHint", [-270, -100], "Try a boost for free!"),
        {"name": "TargetArrows", "position": [-270, -120], "size": [80, 80], "sprite": "iconArrow", "tap": False,
         "active": False},
        {"name": "TargetContent", "position": [0, 110], "size": [820, 300], "sprite": "detailPanel", "tap": False,
         "active": False, "children": [
             label("TargetContentText", [0, 0], [760, 260],
                   "Reach the target before the time or the customers run out, and keep to the side target!", 38)]},
        # The tutorial hand points at the upgrade button once and goes with the screen.
        {"name": "MenuTutorialHand", "size": [10, 10], "active": False, "children": [
            # Below and right of what it points at, so the button's label stays readable.
            {"name": "MenuTutorialHandPicture", "position": [60, -60], "size": [110, 110], "sprite": "iconHand",
             "tap": False}]},
    ]
    return layer("TargetLayer", dialog("TargetScreen", [900, 920], children))


def buffet_target_screen():
    return layer("BuffetTargetLayer", dialog("TargetScreenBuffet", [760, 700], [
        label("BuffetTargetTitle", [0, 230], [600, 80], "Buffet table", 60),
        {"name": "BuffetTargetIcon", "position": [0, 90], "size": [130, 130], "sprite": "buffetButton", "tap": False},
        label("BuffetTargetText", [0, -70], [680, 160],
              "Serve as many customers as you can! The table ends at the first burnt item, binned item or angry customer.",
              34),
        button("BuffetTargetCloseButton", [-200, -290], [200, 96], "buttonGrey", "Back", "hideTargetScreenBuffet"),
        button("BuffetTargetPlayButton", [120, -290], [300, 96], "buttonGreen", "Play",
               "clickOnPlayButtonOfTargetScreen")]))


# ---- The kitchen upgrade shop: its window with five rack pages of cards, the page arrows, the
# first-purchase hand, the buy dialog and the unlock notice. The shop's component sits on its layer.

# The cards' hint and marker: a ribbon across the top of the card saying "recommended" in the loaded
# language, with assets/sprites.json's pictures by language index.
RECOMMEND_PICTURES = ["recommendEn", "recommendJa", "recommendKo", "recommendId", "recommendTh", "recommendTr",
                      "recommendRu"]


def recommend_ribbon(card, pos, size):
    return {"name": f"{card}Hint", "position": pos, "size": size, "sprite": "recommendRibbon", "tap": False,
            "active": False, "children": [
                {"name": f"{card}HintWord", "size": [size[0] - 10, size[1] - 4], "sprite": RECOMMEND_PICTURES[0],
                 "tap": False}]}


UPGRADE_SHOP_SPRITES = {
    "upgradeSlot": {"shape": "roundrect", "color": "#FFE7B3", "size": [250, 330]},
    "upgradeBox": {"emoji": "📦", "size": [150, 150]},
    "upgradeDosaStove1": {"emoji": "🍳", "size": [150, 150]},
    "upgradeDosaStove2": {"emoji": "🍳", "tint": "#FFE0B0", "size": [150, 150]},
    "upgradeDosaStove3": {"emoji": "🍳", "tint": "#FFC870", "size": [150, 150]},
    "upgradeBadge": {"emoji": "✅", "size": [64, 64]},
    "recommendRibbon": {"shape": "roundrect", "color": "#E4572E", "size": [150, 28]},
    "arrowNext": {"emoji": "▶", "size": [90, 90]},
    "arrowBack": {"emoji": "◀", "size": [90, 90]},
    "iconCoinsSmall": {"emoji": "🪙", "size": [48, 48]},
    "dialogArrow": {"emoji": "➡", "size": [64, 64]},
}
SPRITES.update(UPGRADE_SHOP_SPRITES)

# The pages the shop shows by map level: 1-20, 21-40, 41-60, 61-100, over 100.
UPGRADE_RACK_PAGES = 5
# A page is a grid of slots, eight to a row, three rows.
UPGRADE_COLUMNS = 8
UPGRADE_SLOT_SIZE = [160, 176]


def upgrade_slot_position(slot):
    column, row = slot % UPGRADE_COLUMNS, slot // UPGRADE_COLUMNS
    return [-577 + 165 * column, 180 - 180 * row]


# The cards in the shop's fixed order: object (and class) name, page, slot, table layout, name label,
# faces (one per step, then the finished face), the dialog's quantity and advantage pictures.
UPGRADE_CARDS = [
    ("DosaStoveUpgrade", 2, 0, 0, "Dosa griddle", ["upgradeDosaStove1", "upgradeDosaStove2", "upgradeDosaStove3"],
     ["iconStove", "iconStove"], ["iconClock", "iconClock"]),
]

# The stove, plate-set and machine cards. A card sits on the page of the world whose restaurant
# first holds its stations (page = world - 1; world 1 is "IndianTables" layout 1, world 2 "SeaFood"
# layout 1, world 3 "BurgerBakeryTables" layout 0, world 4 "BurgerBakeryTables" layout 1, world 5
# "SeaFood" layout 0), and its table layout is that world's "GP_NO" (1 in worlds 1 and 2, 0 in 3 to
# 5: the bakery's second band plays layout 1 but stores 0). Cards whose stations no scene holds stay off the pages (docs/content.md).
# (name, page, slot, name label, face emoji, steps, kind)
KITCHEN_CARDS = [
    ("SteakStoveUpgrade", 0, 0, "Burger grills", "🥩", 3, "stove"),
    ("PlatesUpgrade", 0, 1, "Burger plates", "🍔", 3, "plate"),
    ("FishStoveUpgrade", 0, 2, "Fish fryers", "🐟", 2, "stove"),
    ("FishPlatesUpgrade", 0, 3, "Fish plates", "🐟", 2, "plate"),
    ("PlatterPlatesUpgrade", 0, 4, "Platter plates", "🥙", 2, "plate"),
    ("GolGappayPlatesUpgrade", 0, 5, "Gol gappa plates", "🥟", 2, "plate"),
    ("GhulabJaminPlatesUpgrade", 0, 6, "Gulab jamun plates", "🍡", 2, "plate"),
    ("NarialPlatesUpgrade", 0, 7, "Coconut plates", "🥥", 2, "plate"),
    ("GolGappy_MakerUpgrade", 0, 8, "Gol gappa maker", "🥟", 2, "machine"),
    ("LobsterStoveUpgrade", 1, 0, "Prawn pots", "🦞", 2, "stove"),
    ("LobsterPlatesUpgrade", 1, 1, "Prawn plates", "🦞", 2, "plate"),
    ("FishesStoveUpgrade", 1, 2, "Fish grills", "🐠", 2, "stove"),
    ("FishChinesePlatesUpgrade", 1, 3, "Grilled fish plates", "🐠", 2, "plate"),
    ("Chinies_Rice_StoveUpgrade", 1, 4, "Rice woks", "🍚", 2, "stove"),
    ("PlateRiceScene2Upgrade", 1, 5, "Rice plates", "🍚", 2, "plate"),
    ("ShashlikStoveUpgrade", 1, 6, "Skewer grills", "🍢", 2, "stove"),
    ("PlatesScene2Upgrade", 1, 7, "Skewer plates", "🍢", 2, "plate"),
    ("SodaMachineUpgrade", 1, 8, "Soda fountain", "🥤", 2, "machine"),
    ("LemonDrinksMachineUpgrade", 1, 9, "Lemon drink jug", "🍋", 2, "machine"),
    ("SoupBreakfastUpdate", 1, 10, "Soup bowls", "🍲", 2, "machine"),
    ("DosaPlatesUpgrade", 2, 1, "Dosa plates", "🫓", 2, "plate"),
    ("PooriStoveUpgrade", 2, 2, "Poori pans", "🥘", 2, "stove"),
    ("PooriPlatesUpgrade", 2, 3, "Poori plates", "🥘", 2, "plate"),
    ("BhajiStoveUpgrade", 2, 4, "Bhaji pans", "🍲", 2, "stove"),
    ("OnionPlatesUpgrade", 2, 5, "Onion plates", "🧅", 2, "plate"),
    ("CakeMakerUpgrade", 2, 6, "Cake maker", "🎂", 2, "machine"),
    ("Lassi_Chatti_Upgrade", 2, 7, "Lassi pot", "🥛", 2, "machine"),
    ("JuicerMachineUpgrade", 2, 8, "Juice glasses", "🧃", 2, "machine"),
    ("CoffeeBreakfastMachineUpgrade", 2, 9, "Drink jugs", "🫖", 2, "machine"),
    ("TandoorUpgrade", 2, 10, "Tandoor", "🫓", 2, "machine"),
    ("CakeStoveUpgrade", 3, 0, "Cake ovens", "🍰", 2, "stove"),
    ("CakePlatesUpgrade", 3, 1, "Cake plates", "🍰", 2, "plate"),
    ("JalaibiStoveUpgrade", 3, 2, "Jalebi pans", "🥨", 2, "stove"),
    ("JalaibiPlatesUpgrade", 3, 3, "Jalebi plates", "🥨", 2, "plate"),
    ("PrathaStoveUpgrade", 3, 4, "Paratha griddles", "🫓", 2, "stove"),
    ("PrathaPlatesUpgrade", 3, 5, "Paratha plates", "🫓", 2, "plate"),
    ("KababStoveUpgrade", 3, 6, "Kebab grills", "🍢", 2, "stove"),
    ("SheeraPlatesUpgrade", 3, 7, "Sheera plates", "🍮", 2, "plate"),
    ("PieMakerUpgrade", 3, 8, "Pie oven", "🥧", 2, "machine"),
    ("JuiceSugerCaneMachineUpgrade", 3, 9, "Sugar-cane press", "🎋", 2, "machine"),
    ("WafleMachineUpgrade", 3, 10, "Waffle irons", "🧇", 2, "machine"),
    ("EggStoveUpgrade", 4, 0, "Egg pans", "🍳", 3, "stove"),
    ("EggPlatesUpgrade", 4, 1, "Egg plates", "🍳", 1, "plate"),
    ("PancakeStoveUpgrade", 4, 2, "Pancake griddles", "🥞", 2, "stove"),
    ("PancakePlatesUpgrade", 4, 3, "Pancake plates", "🥞", 1, "plate"),
    ("ShawarmaBreadStoveUpgrade", 4, 4, "Shawarma bread", "🌯", 2, "stove"),
    ("ShawarmaMeatStoveUpgrade", 4, 5, "Shawarma spit", "🍖", 2, "stove"),
    ("ShawarmaPlatesUpgrade", 4, 6, "Shawarma plates", "🌯", 2, "plate"),
    ("mandiRiceStoveUpgrade", 4, 7, "Rice cookers", "🍛", 2, "stove"),
    ("mandiMeatStoveUpgrade", 4, 8, "Mandi meat pots", "🍗", 2, "stove"),
    ("MandiPlatesUpgrade", 4, 9, "Mandi plates", "🍛", 2, "plate"),
    ("TurkishTeaUpgrade", 4, 10, "Coffee machine", "☕", 2, "machine"),
    ("JuicerPancakeMachineUpgrade", 4, 11, "Breakfast juice", "🧃", 2, "machine"),
    ("CoffeeBreakfastUpdate", 4, 12, "Breakfast coffee", "☕", 2, "machine"),
    ("HummusMakerUpgrade", 4, 13, "Hummus maker", "🥣", 2, "machine"),
]
# The table layout of each page's world.
UPGRADE_PAGE_TABLES = [1, 1, 0, 0, 0]
# The order icon a machine card dresses in its steps' looks (docs/recipes.md); none on the coffee
# machine's card.
KITCHEN_ORDER_ICONS = {
    "SodaMachineUpgrade": "SODA", "LemonDrinksMachineUpgrade": "LEMON_DRINK", "SoupBreakfastUpdate": "SOUP",
    "CakeMakerUpgrade": "CAKE", "Lassi_Chatti_Upgrade": "LASSI", "JuicerMachineUpgrade": "JUICE",
    "CoffeeBreakfastMachineUpgrade": "BREAKFAST_COFFEE", "PieMakerUpgrade": "PIE",
    "JuiceSugerCaneMachineUpgrade": "SUGER_CANE_JUICE", "WafleMachineUpgrade": "WAFFLE",
    "JuicerPancakeMachineUpgrade": "BREAKFAST_JUICE", "CoffeeBreakfastUpdate": "BREAKFAST_COFFEE",
    "GolGappy_MakerUpgrade": "GOL_GAPPA", "TandoorUpgrade": "NAN",
}
# The coins card each machine card links to; only the pushing cards' rows use the link.
KITCHEN_COINS_CARDS = {
    "CakeMakerUpgrade": "CakeCoinsUpgrade", "SodaMachineUpgrade": "SodaGlassCoinsUpgrade",
    "JuiceSugerCaneMachineUpgrade": "SugerCaneJuiceCoinsUpgrade", "Lassi_Chatti_Upgrade": "LassiGlassCoinsUpgrade",
    "TandoorUpgrade": "NanCoinsUpgrade", "PieMakerUpgrade": "PieCoinsUpgrade",
    "GolGappy_MakerUpgrade": "GolGappyCoinsUpgrade", "HummusMakerUpgrade": "HummusCoinsUpgrade",
    **{name: "GlassCoinsUpgrade" for name in (
        "WafleMachineUpgrade", "SoupBreakfastUpdate", "LemonDrinksMachineUpgrade", "JuicerMachineUpgrade",
        "JuicerPancakeMachineUpgrade", "CoffeeBreakfastMachineUpgrade", "CoffeeBreakfastUpdate")},
}
# The first-purchase hands beside the burger plates and the platter plates: the steak-stove card
# shows the first after its purchase, and the plate cards hide their own.
KITCHEN_CARD_HANDS = {
    "SteakStoveUpgrade": {"BuyPlateItemTutorial": "BuyPlateItemTutorial"},
    "PlatesUpgrade": {"BuyPlateItemTutorial": "BuyPlateItemTutorial"},
    "PlatterPlatesUpgrade": {"BuyPlateItemTutorial": "BuyPlatterTutorial"},
}
UPGRADE_HANDS = [("BuyStoveItemTutorial", "SteakStoveUpgrade"), ("BuyPlateItemTutorial", "PlatesUpgrade"),
                 ("BuyPlatterTutorial", "PlatterPlatesUpgrade")]
STEP_TINTS = [None, "#FFE0B0", "#FFC870", "#FFA040"]
DIALOG_PICTURES = {"stove": (["iconStove", "iconStove"], ["iconClock", "iconClock"]),
                   "plate": (["iconDishes", "iconDishes"], []),
                   "machine": (["upgradeGlassIcon", "upgradeGlassIcon"], ["iconClock", "iconClock"])}
UPGRADE_SHOP_SPRITES["upgradeGlassIcon"] = {"emoji": "🥤", "size": [90, 90]}


def kitchen_card_faces(name, emoji, steps):
    faces = []
    for state in range(steps + 1):
        sprite = f"upgrade{name[0].upper()}{name[1:]}{state + 1}"
        picture = {"emoji": emoji, "size": [96, 96]}
        if STEP_TINTS[state]:
            picture["tint"] = STEP_TINTS[state]
        SPRITES[sprite] = picture
        faces.append(sprite)
    return faces


for _name, _page, _slot, _caption, _emoji, _steps, _kind in KITCHEN_CARDS:
    UPGRADE_CARDS.append((_name, _page, _slot, UPGRADE_PAGE_TABLES[_page], _caption,
                          kitchen_card_faces(_name, _emoji, _steps), *DIALOG_PICTURES[_kind]))


def kitchen_card_extras(name, faces):
    """The order looks, the push pictures and the hands of a stove, plate or machine card."""
    extras = dict(KITCHEN_CARD_HANDS.get(name, {}))
    kind = next((k for n, *_, k in KITCHEN_CARDS if n == name), None)
    icon = KITCHEN_ORDER_ICONS.get(name)
    if icon:
        extras["upgradeOrderImages"] = [icon] + [f"{icon}@{look}" for look in range(2, len(faces) + 1)]
    if kind == "machine" and name != "TurkishTeaUpgrade":
        extras["pushPictures"] = faces
    coins = KITCHEN_COINS_CARDS.get(name)
    if coins and any(entry[0] == coins for entry in PRICE_CARDS):
        extras["coinsCard"] = coins
    return extras


# ---- The price cards of the shop (coins, own-price and shared-price cards): small cards in a grid
# under each page's row of large cards. A card sits on the page of the world whose restaurant first
# holds its item (world 1 "IndianTables" layout 1, 2 "SeaFood" layout 1, 3 "BurgerBakeryTables"
# layout 0, 4 "BurgerBakeryTables" layout 1, 5 "SeaFood" layout 0; page = world - 1) with that band's
# "GP_NO" as its table; a card whose item no restaurant holds yet stays off the pages. A source holds
# its item where a level of the band shows it (the sea-food scene's breakfast add-ons are the fifth
# band's, the bakery scene's toppings the fourth's); a machine's product where its machine stands.

PRICE_CARD_COLUMNS = 9
PRICE_CARD_FACE_TINTS = [None, "#FFE0B0", "#FFC870"]  # before any step, after one, finished


def tier_looks(base):
    """A cooked food's order pictures: its tier looks, as its stove shows them."""
    return [f"{base}@{tier}" for tier in range(3)]


def add_on_looks(base):
    """An add-on's or a made item's order pictures: its plain look, then one per bought step."""
    return [base, f"{base}@1", f"{base}@2"]


def dish_rows(base):
    """The three rows of an add-on whose look follows its dish's steps (row r: the dish's tier r)."""
    return {"upgradeOrder0Images": add_on_looks(base),
            "upgradeOrder1Images": [f"{base}@{step}r1" for step in range(3)],
            "upgradeOrder2Images": [f"{base}@{step}r2" for step in range(3)]}


def own_rows(base):
    """The rows of a card whose row key is its own prefix: the row follows its own step."""
    return {f"upgradeOrder{row}Images": add_on_looks(base) for row in range(3)}


def first_row(pictures):
    """The one row of a card whose row key nothing writes."""
    return {"upgradeOrder0Images": pictures}


def plain(pictures):
    return {"upgradeOrderImages": pictures}


# (class, page, name label, face emoji, order pictures). The strawberry card comes after the coffee-
# mug card, which writes the same order picture: the card refreshed last decides it, and so the
# strawberry shows its own bought look.
PRICE_CARDS = [
    # world 1: the Indian tables
    ("SteakUpgrade", 0, "Burger patty", "🥩", plain(tier_looks("PATTY"))),
    ("FishUpgrade", 0, "Fried fish", "🐟", dict(plain(tier_looks("FRIED_FISH")), squarePlate="FISH_PLATE@square")),
    ("KitchupUpgrade", 0, "Ketchup", "🥫", dish_rows("KETCHUP")),
    ("Fries_L_Upgrade", 0, "Lettuce", "🥬", dish_rows("LETTUCE")),
    ("Sauce_R_Upgrade", 0, "Fish sauce", "🥣", dish_rows("FISH_SAUCE")),
    ("TomatoUpgrade", 0, "Tomato salad", "🍅", dish_rows("VEGI_MIX_0")),
    ("PlatterStoreUpgrade", 0, "Platter grills", "🔥", dict(BuyPlatterTutorial="BuyPlatterTutorial")),
    ("PlatterSaladStoreUpgrade", 0, "Platter salad", "🥗", own_rows("PLATTER_SALAD")),
    ("PlatterKatchupStoreUpgrade", 0, "Platter ketchup", "🥫", own_rows("PLATTER_KETCHUP")),
    ("GolGappayStoreUpgrade", 0, "Gol gappa", "🧆", own_rows("GOL_GAPPA")),
    ("GolGappayWaterStoreUpgrade", 0, "Gol gappa water", "💧", own_rows("GOLGAPPA_WATER")),
    ("GolGappayDheeStoreUpgrade", 0, "Gol gappa curd", "🥣", own_rows("GOLGAPPA_CHANAY")),
    ("GolGappyCoinsUpgrade", 0, "Gol gappa plate", "🥟", {}),
    # world 2: the grill and prawns
    ("ShashlikUpgrade", 1, "Shashlik", "🍢", plain(tier_looks("SHASHLIK"))),
    ("Onion_Mix_Salad_Upgrade", 1, "Onion salad", "🧅", dish_rows("ONION_SALAD")),
    ("BBQSauceUpgrade", 1, "BBQ sauce", "🥫", dish_rows("BBQ_SAUCE")),
    ("Chinies_Rice_Upgrade", 1, "Fried rice", "🍚", plain(tier_looks("CHINIES_RICE"))),
    ("Chinies_Rice_Salad_Upgrade", 1, "Fried-rice salad", "🥗", dish_rows("CHINIES_RICE_SALAD")),
    ("Chinies_Rice_Sauce_Upgrade", 1, "Fried-rice sauce", "🥣", dish_rows("CHINIES_RICE_SAUCE")),
    ("SodaGlassCoinsUpgrade", 1, "Soda", "🥤", {}),
    ("LobsterStoreUpgrade", 1, "Prawns", "🦞", {}),
    ("FishStoreUpgrade", 1, "Fish pans", "🐠", {}),
    ("FishSaladStoreUpgrade", 1, "Fish salad", "🥗", first_row(add_on_looks("BREAKFAST_FISH_SALAD"))),
    # world 3: the burger bakery's Indian table
    ("DosaUpgrade", 2, "Dosa", "🌯", plain(tier_looks("DOSA"))),
    ("DosaSaladUpgrade", 2, "Dosa salad", "🥗", plain(add_on_looks("DOSA_SALAD"))),
    ("DosaSauceUpgrade", 2, "Dosa sauce", "🥣", plain(add_on_looks("DOSA_SAUCE"))),
    ("PooriUpgrade", 2, "Poori", "🫓", plain(tier_looks("POORI"))),
    ("BhajiUpgrade", 2, "Bhaji", "🍛", plain(tier_looks("BHAJI"))),
    ("PooriSauceUpgrade", 2, "Poori sauce", "🥣", plain(add_on_looks("POORI_SAUCE"))),
    ("CakeCoinsUpgrade", 2, "Cake", "🍰", {}),
    ("GlassCoinsUpgrade", 2, "Juice", "🧃", {}),
    ("LassiGlassCoinsUpgrade", 2, "Lassi", "🥛", {}),
    ("NanCoinsUpgrade", 2, "Naan", "🫓", {}),
    ("PooriSaladUpgrade", 2, "Poori onion", "🧅", plain(add_on_looks("POORI_SALAD"))),
    # world 4: the bakery
    ("CoffeeBakeryStoreUpgrade", 3, "Coffee mugs", "☕", first_row(add_on_looks("STRAWBERRY"))),
    ("StrawbrryStoreUpgrade", 3, "Strawberries", "🍓", first_row(add_on_looks("STRAWBERRY"))),
    ("ChocolateStoreUpgrade", 3, "Chocolate", "🍫", first_row(add_on_looks("CHOCOLATE"))),
    ("PurpleBerryStoreUpgrade", 3, "Berries", "🫐", first_row(add_on_looks("PURPLE_BERRY"))),
    ("JalaibiUpgrade", 3, "Jalebi", "🥨", plain(tier_looks("JALAIBI"))),
    ("PrathaUpgrade", 3, "Paratha", "🫓", plain(tier_looks("PRATHA"))),
    ("KababUpgrade", 3, "Kebab", "🍢", plain(tier_looks("KABAB"))),
    ("PrathaSaladUpgrade", 3, "Paratha salad", "🥗", plain(add_on_looks("PRATHA_SALAD"))),
    ("KheerUpgrade", 3, "Kheer", "🍮", plain(add_on_looks("KHEER"))),
    ("GulabJamanUpgrade", 3, "Gulab jamun", "🍡", plain(add_on_looks("GULAB_JAMAN"))),
    ("PieCoinsUpgrade", 3, "Pie", "🥧", {}),
    ("SugerCaneJuiceCoinsUpgrade", 3, "Sugar-cane juice", "🍹", {}),
    ("PrathaSauceUpgrade", 3, "Paratha sauce", "🥣", plain(add_on_looks("PRATHA_SAUCE"))),
    # world 5: the breakfast table
    ("EggBreadStoreUpgrade", 4, "Bread", "🍞", first_row(add_on_looks("EGG_BREAD"))),
    ("EggCheeseStoreUpgrade", 4, "Butter", "🧈", first_row(add_on_looks("EGG_BUTTER"))),
    ("EggChickenStoreUpgrade", 4, "Chicken", "🍗", first_row(add_on_looks("EGG_CHICKEN"))),
    ("PancakeAdOnUpdate", 4, "Pancake sauce", "🍯", first_row(add_on_looks("PANCAKE_SAUCE"))),
    ("PancakePanStoreUpgrade", 4, "Pancakes", "🥞", first_row(tier_looks("PANCAKE"))),
    ("shawarmaBreadUpgrade", 4, "Shawarma bread", "🫓",
     dict(plain(tier_looks("SHAWARMA_BREAD")), upgradeOrderImagesForMeat=tier_looks("SHAWARMA_MEAT"))),
    ("shawarmaMeatUpgrade", 4, "Shawarma meat", "🥙", {}),
    ("ShawarmaSouceUpgrade", 4, "Shawarma sauce", "🥣", plain(add_on_looks("SHAWARMA_SOUCE"))),
    ("ShawarmaFriesUpgrade", 4, "Shawarma fries", "🍟", plain(add_on_looks("SHAWARMA_FRIES"))),
    ("MandiRiceUpgrade", 4, "Mandi rice", "🍚", plain(tier_looks("MANDI_RICE"))),
    ("MandiMeatUpgrade", 4, "Mandi meat", "🍗", plain(tier_looks("MANDI_MEAT"))),
    ("MandiSaladUpgrade", 4, "Mandi salad", "🥗", first_row(add_on_looks("MANDI_SALAD"))),
    ("MandiSouceUpgrade", 4, "Mandi sauce", "🥣", first_row(add_on_looks("MANDI_SOUCE"))),
    ("HummusCoinsUpgrade", 4, "Hummus", "🥣", plain(add_on_looks("HUMMUS"))),
]
# The dialog shows the price now and after the step; the two per-dish cards also show 4 > 1 pieces.
PRICE_CARD_QUANTITY = {"DosaUpgrade", "JalaibiUpgrade"}


def price_card_faces(name):
    return [f"upgrade{name}{state}" for state in range(1, 4)]


def price_card_sprites():
    sprites = {}
    for name, _, _, emoji, _ in PRICE_CARDS:
        for face, tint in zip(price_card_faces(name), PRICE_CARD_FACE_TINTS):
            sprites[face] = {"emoji": emoji, "size": [72, 72]}
            if tint:
                sprites[face]["tint"] = tint
    return sprites


SPRITES.update(price_card_sprites())


def price_card(name, index, caption):
    # Like a large card, smaller: the face is the button, the last child the hint and marker.
    x = -600 + (index % PRICE_CARD_COLUMNS) * 150
    y = 75 - (index // PRICE_CARD_COLUMNS) * 150
    return {"name": f"{name}Slot", "position": [x, y], "size": [140, 145], "sprite": "upgradeSlot", "tap": False,
            "children": [
                {"name": name, "position": [0, 22], "size": [72, 72], "sprite": "upgradeBox", "button": "clickOnUpgrade",
                 "argument": name, "children": [
                     label(f"{name}Name", [0, -53], [140, 26], caption, 20, localized="text"),
                     {"name": f"{name}Price", "position": [0, -80], "size": [130, 34], "active": False, "children": [
                         {"name": f"{name}PriceIcon", "position": [-45, 0], "size": [28, 28], "sprite": "iconCoinsSmall",
                          "tap": False},
                         label(f"{name}PriceText", [15, 0], [100, 34], "", 24)]},
                     {"name": f"{name}Badge", "position": [0, -80], "size": [36, 36], "sprite": "upgradeBadge",
                      "tap": False, "active": False},
                     recommend_ribbon(name, [0, 37], [130, 24])]}]}


def price_card_grid(page):
    cards = [entry for entry in PRICE_CARDS if entry[1] == page]
    grid = {"name": f"UpgradeRack{page}Prices", "position": [0, -360], "size": [1380, 300], "tap": False,
            "children": [price_card(name, i, caption) for i, (name, _, caption, _, _) in enumerate(cards)]}
    return [grid]


def price_card_data():
    cards = []
    for name, page, _, _, extra in PRICE_CARDS:
        entry = {"object": name, "component": name, "tableNumber": UPGRADE_PAGE_TABLES[page], "boxImage": "upgradeBox",
                 "upgradeImages": price_card_faces(name),
                 "quantityImage": [f"upgrade{name}1"] * 2 if name in PRICE_CARD_QUANTITY else [],
                 "advantageImage": ["iconCoinsSmall", "iconCoinsSmall"],
                 "finishUpgradeImage": f"{name}Badge", "priceInfo": f"{name}Price", "coinsInfoText": f"{name}PriceText"}
        entry.update(extra)
        cards.append(entry)
    return cards


def upgrade_arrow_name(page, forward):
    # The map sets page 0's forward arrow going ("UpgradeArrow"), so it keeps its short name.
    if forward and page == 0:
        return "UpgradeArrow"
    return f"UpgradeArrow{'Next' if forward else 'Back'}{page}"


def upgrade_card(name, slot, caption):
    # The card's own image is its face and its button; its last child is its hint and marker.
    return {"name": f"{name}Slot", "position": upgrade_slot_position(slot), "size": UPGRADE_SLOT_SIZE,
            "sprite": "upgradeSlot", "tap": False, "children": [
                {"name": name, "position": [0, 34], "size": [96, 96], "sprite": "upgradeBox", "button": "clickOnUpgrade",
                 "argument": name, "children": [
                     label(f"{name}Name", [0, -62], [156, 30], caption, 20, localized="text"),
                     {"name": f"{name}Price", "position": [0, -96], "size": [150, 40], "active": False, "children": [
                         {"name": f"{name}PriceIcon", "position": [-50, 0], "size": [32, 32], "sprite": "iconCoinsSmall",
                          "tap": False},
                         label(f"{name}PriceText", [18, 0], [110, 40], "", 26)]},
                     {"name": f"{name}Badge", "position": [0, -96], "size": [40, 40], "sprite": "upgradeBadge",
                      "tap": False, "active": False},
                     recommend_ribbon(name, [0, 39], [150, 28])]}]}


def upgrade_rack(page):
    slots = [slot for _, p, slot, *_ in UPGRADE_CARDS if p == page]
    if len(slots) != len(set(slots)) or max(slots, default=0) >= 2 * UPGRADE_COLUMNS:
        raise SystemExit(f"upgrade page {page}: two cards share a slot, or a slot lies off the grid")
    cards = [upgrade_card(name, slot, caption) for name, p, slot, _, caption, *_ in UPGRADE_CARDS if p == page]
    arrows = []
    if page + 1 < UPGRADE_RACK_PAGES:
        arrows.append(button(upgrade_arrow_name(page, True), [705, 0], [80, 80], "arrowNext", "", "clickOnChangeRack",
                             f"UpgradeRack{page + 1}"))
    if page > 0:
        arrows.append(button(upgrade_arrow_name(page, False), [-705, 0], [80, 80], "arrowBack", "", "clickOnChangeRack",
                             f"UpgradeRack{page - 1}"))
    extra = []
    # The first-purchase hands, below and right of their card's face.
    for hand, card in UPGRADE_HANDS:
        at = next((slot for name, p, slot, *_ in UPGRADE_CARDS if name == card and p == page), None)
        if at is not None:
            x, y = upgrade_slot_position(at)
            extra.append({"name": hand, "position": [x + 50, y - 10], "size": [90, 90], "sprite": "iconHand",
                          "tap": False, "active": False})
    # The large cards take the upper two rows; the price cards' grid lies below them.
    return {"name": f"UpgradeRack{page}", "position": [0, 150], "size": [1380, 860], "active": page == 0,
            "children": cards + arrows + extra + price_card_grid(page)}


def upgrade_dialog_row(name, y):
    return {"name": name, "position": [0, y], "size": [700, 110], "active": False, "children": [
        # The pictures are the pressed card's; the sprites here only stand until then.
        {"name": f"{name}FromImage", "position": [-250, 0], "size": [90, 90], "sprite": "iconStove", "tap": False},
        label(f"{name}FromText", [-140, 0], [120, 80], "", 48),
        {"name": f"{name}Arrow", "position": [0, 0], "size": [64, 64], "sprite": "dialogArrow", "tap": False},
        {"name": f"{name}ToImage", "position": [140, 0], "size": [90, 90], "sprite": "iconStove", "tap": False},
        label(f"{name}ToText", [250, 0], [120, 80], "", 48)]}


def upgrade_buy_dialog():
    return layer("UpgradeBuyLayer", dialog("UpgradeBuyDialogue", [900, 640], [
        label("UpgradeBuyTitle", [0, 240], [700, 80], "Upgrade", 56, localized="text"),
        upgrade_dialog_row("UpgradeQuantityRow", 120),
        upgrade_dialog_row("UpgradeAdvantageRow", 0),
        {"name": "UpgradeMissingCoins", "position": [0, -110], "size": [700, 80], "active": False, "children": [
            label("UpgradeMissingCaption", [-110, 0], [420, 70], "You need more coins", 34, localized="text"),
            {"name": "UpgradeMissingCoinsIcon", "position": [150, 0], "size": [48, 48], "sprite": "iconCoinsSmall",
             "tap": False, "active": False},
            label("UpgradeMissingCoinsText", [250, 0], [160, 70], "", 40)]},
        button("UpgradeOkButton", [0, -230], [300, 96], "buttonGreen", "OK", "clickOnOkButton", localized="text"),
        button("UpgradeCrossButton", [400, 270], [70, 70], "buttonRound", "X", "clickOnCrossButtn", font=36)]))


def upgrade_info_dialog():
    # The notice of a locked card closes by its own button.
    return layer("UpgradeInfoLayer", dialog("UpgradeInfoDialogue", [760, 460], [
        label("UpgradeInfoText", [0, 60], [640, 200], "", 48),
        close("UpgradeInfoClose", "UpgradeInfoDialogue", "clickOnCrossButtonOfDialogue", [0, -140])]))


def upgrade_shop():
    window = dialog("UpgradeWindow", [1500, 1040], [
        label("UpgradeTitle", [0, 470], [900, 80], "Kitchen upgrades", 60)] +
        [upgrade_rack(p) for p in range(UPGRADE_RACK_PAGES)] +
        [button("UpgradeContinue", [0, -460], [300, 96], "buttonGreen", "Continue", "clickOnContineuButton")])
    return layer("UpgradeLayer", window, upgrade_buy_dialog(), upgrade_info_dialog())


def upgrade_shop_data():
    """What the builder wires: the cards in the shop's order, with their pictures, the pages and arrows."""
    cards = [{"object": name, "component": name, "tableNumber": table, "boxImage": "upgradeBox",
              "upgradeImages": faces, "quantityImage": quantity, "advantageImage": advantage,
              "finishUpgradeImage": f"{name}Badge", "priceInfo": f"{name}Price", "coinsInfoText": f"{name}PriceText",
              **kitchen_card_extras(name, faces)}
             for name, _, _, table, _, faces, quantity, advantage in UPGRADE_CARDS]
    cards += price_card_data()
    arrows = [upgrade_arrow_name(p, True) for p in range(UPGRADE_RACK_PAGES - 1)] + \
             [upgrade_arrow_name(p, False) for p in range(1, UPGRADE_RACK_PAGES)]
    return {"cards": cards, "windows": ["UpgradeWindow"],
            "rackPages": [f"UpgradeRack{p}" for p in range(UPGRADE_RACK_PAGES)], "arrows": arrows}


def level_start_layers():
    objective = layer("ObjectiveLayer", dialog("ObjectiveScreen", [760, 700], [
        label("ObjectiveTitle", [0, 250], [600, 80], "Bonus level", 60),
        {"name": "ObjectivePicture", "position": [0, 60], "size": [200, 200], "sprite": "bonusLevelOne", "tap": False},
        button("ObjectiveCloseButton", [-200, -290], [200, 96], "buttonGrey", "Back", "clickOnCrossButtonOfDialogue",
               "ObjectiveScreen"),
        button("ObjectivePlayButton", [120, -290], [300, 96], "buttonGreen", "Play",
               "clickOnPlayButtonOfTargetScreen")]))
    shop = upgrade_shop()
    gift = gift_box()
    # The menu's own tutorial guide; its hand is the target screen's.
    guide = {"name": "MenuTutorial", "size": [10, 10]}
    return [objective, shop, gift, guide]


def level_start_values():
    return {"playButtonEnergy": "buttonGreen", "playButtonGems": "buttonBlue",
            "bonusLevel1": "bonusLevelOne", "bonusLevel2": "bonusLevelTwo"}


LEVEL_START_TRANSLATED = {
    "WorldButtonsTitle", "StarsNeededCaption",
    "UpgradeButton", "TargetContentText", "LevelObjectivePopup", "TargetUpgradeHint",
    "TargetBoostHint", "BuffetTargetTitle", "BuffetTargetText", "ObjectiveTitle", "ObjectiveCloseButton",
    "ObjectivePlayButton", "UpgradeTitle", "UpgradeContinue",
}


def tree():
    settings_fan = [
        button("FanSound", [840, 440], [110, 110], "buttonRound", "", "clickOnToggleSound", active=False, children=[
            {"name": "SoundOn", "size": [80, 80], "sprite": "iconSoundOn", "tap": False},
            {"name": "SoundOff", "size": [80, 80], "sprite": "iconSoundOff", "tap": False, "active": False}]),
        button("FanMusic", [840, 440], [110, 110], "buttonRound", "", "clickOnToggleMusic", active=False, children=[
            {"name": "MusicOn", "size": [80, 80], "sprite": "iconMusicOn", "tap": False},
            {"name": "MusicOff", "size": [80, 80], "sprite": "iconMusicOff", "tap": False, "active": False}]),
        button("FanSettings", [840, 440], [110, 110], "buttonRound", "", "clickOnAboutUsOrShop", "SettingsDialogue",
               active=False, children=[{"name": "FanSettingsIcon", "size": [80, 80], "sprite": "iconInfo", "tap": False}]),
        button("FanGameServices", [840, 440], [110, 110], "buttonRound", "", "clinkOnGameCenter", active=False,
               children=[{"name": "FanGamesIcon", "size": [80, 80], "sprite": "iconGames", "tap": False}]),
        button("FanAchievements", [840, 440], [110, 110], "buttonRound", "", "clickOnShowAchievments", active=False,
               children=[{"name": "FanTrophyIcon", "size": [80, 80], "sprite": "iconTrophy", "tap": False}]),
        button("FanExit", [840, 440], [110, 110], "buttonRound", "", "clickOnAboutUsOrShop", "ExitDialogue",
               active=False, children=[{"name": "FanExitIcon", "size": [80, 80], "sprite": "iconExit", "tap": False}]),
    ]
    fan_targets = [{"name": f"FanPosition{i}", "position": [840, 300 - i * 140], "size": [10, 10]} for i in range(6)]
    return [
        {"name": "MenuBackground", "size": [1920, 1080], "sprite": "menuBackground", "tap": False},
        {"name": "MenuPanel", "size": [1920, 1080], "children": [
            {"name": "MainMenuScreen", "size": [1920, 1080], "children": [
                label("MenuTitle", [0, 200], [1400, 240], "Zestoria", 160),
                button("MenuPlayButton", [0, -150], [400, 120], "buttonGreen", "Play", "clickOnPlayButton", font=60)]},
            {"name": "LevelSelection", "size": [1920, 1080], "children": worlds() + [
                {"name": "BuffetButton", "position": [820, -420], "size": [130, 130], "sprite": "buffetButton",
                 "button": "ShowBuffetPopup", "active": False, "children": [
                     label("TicketsText", [0, -80], [200, 50], "x0", 36)]},
                {"name": "PointingArrowBuffetButton", "position": [820, -290], "size": [80, 80], "sprite": "iconArrow",
                 "tap": False, "active": False},
                # Left of the level buttons' snake, so they cover none of them.
                button("MapSettingsButton", [-840, -300], [110, 110], "buttonRound", "", "OnSettingsButtonClicked",
                       children=[{"name": "MapSettingsIcon", "size": [80, 80], "sprite": "iconInfo", "tap": False}]),
                button("MapExitButton", [-840, -440], [110, 110], "buttonRound", "", "OnExitPopupOpenClicked",
                       children=[{"name": "MapExitIcon", "size": [80, 80], "sprite": "iconExit", "tap": False}]),
                coming_up_button(),
                {"name": "SpinWheel", "size": [10, 10], "children": [
                    {"name": "SpinWheelOffer", "active": False, "size": [10, 10]}]},
            ]}]},
        {"name": "BarPanel", "size": [1920, 1080], "children": [
            {"name": "WalletBar", "position": [0, 440], "size": [1920, 200], "sprite": "walletBar", "tap": False,
             "children": [
                 {"name": "CoinsSlot", "position": [-620, 0], "size": [300, 90], "sprite": "walletSlot", "tap": False,
                  "children": [
                      {"name": "CoinsIcon", "position": [-150, 0], "size": [80, 80], "sprite": "iconCoins", "tap": False},
                      label("CoinsText", [0, 0], [200, 70], "0", 44),
                      button("CoinsPlus", [150, 0], [70, 70], "buttonRound", "+", "ClickOnCoinToPlus")]},
                 {"name": "GemsSlot", "position": [-220, 0], "size": [300, 90], "sprite": "walletSlot", "tap": False,
                  "children": [
                      {"name": "GemsIcon", "position": [-150, 0], "size": [80, 80], "sprite": "iconGems", "tap": False},
                      label("GemsText", [0, 0], [200, 70], "0", 44),
                      button("GemsPlus", [150, 0], [70, 70], "buttonRound", "+", "ClickOnGemsTopPlus")]},
                 {"name": "EnergySlot", "position": [180, 0], "size": [300, 90], "sprite": "walletSlot", "tap": False,
                  "children": [
                      {"name": "EnergyIcon", "position": [-150, 0], "size": [80, 80], "sprite": "iconEnergy", "tap": False},
                      {"name": "EnergyCount", "size": [200, 70], "children": [label("EnergyText", [0, 0], [200, 70], "0", 44)]},
                      {"name": "EnergyTimer", "size": [200, 70], "active": False, "children": [
                          label("EnergyTimerText", [0, 0], [200, 70], "", 40)]},
                      button("EnergyPlus", [150, 0], [70, 70], "buttonRound", "+", "clickOnBuyEnergyDialogue")]},
                 button("FreeCoinsButton", [480, 0], [110, 110], "buttonRound", "", "clickOnGetFreeCoins", children=[
                     {"name": "FreeCoinsIcon", "size": [72, 72], "sprite": "iconVideo", "tap": False}]),
                 button("HomeButton", [650, 0], [110, 110], "buttonRound", "", "clickOnHomeButton", children=[
                     {"name": "HomeIcon", "size": [80, 80], "sprite": "iconHome", "tap": False}]),
             ]},
            {"name": "SettingsButtons", "position": [0, 0], "size": [10, 10], "children": settings_fan},
            button("SettingsButton", [840, 440], [110, 110], "buttonRound", "", "clickOnSettingsButton", children=[
                {"name": "SettingsIcon", "size": [90, 90], "sprite": "iconSettings", "tap": False}]),
            {"name": "FanPositions", "size": [10, 10], "children": fan_targets},
            label("VersionText", [860, -510], [200, 50], "", 28),
            {"name": "NativeAdSlot", "position": [0, -450], "size": [600, 160], "sprite": "nativeAdSlot", "tap": False},
        ]},
        target_screen(),
        *level_start_layers(),
        layer("BuffetLayer", dialog("BuffetPopup", [1300, 520], [
            label("BuffetTitle", [0, 190], [900, 80], "Buffet tables", 56),
            {"name": "BuffetTables", "size": [1200, 200]},
            close("BuffetClose", "BuffetPopup", "clickOnCrossButtonOfDialogue", [0, -190])])),
        # Over the buffet popup's layer, which stays while its screen is open.
        buffet_target_screen(),
        layer("TicketsLayer", dialog("TicketsPopup", [760, 460], [
            label("TicketsPopupText", [0, 80], [640, 160], "You need a ticket to play a buffet table.", 40),
            close("TicketsClose", "TicketsPopup", "clickOnCrossButtonOfDialogue", [0, -140])])),
        layer("InformationLayer", dialog("InformationDialogue", [760, 460], [
            label("InformationText", [0, 60], [640, 200], "Information", 40),
            button("InformationOk", [0, -140], [300, 96], "buttonGreen", "OK", "clickOnCrossButtonOfDialogue",
                   "InformationDialogue")])),
        layer("NoJobLayer", dialog("NoJobDialogue", [760, 460], [
            label("NoJobText", [0, 60], [640, 200], "No Job Availbale", 48),
            button("NoJobOk", [0, -140], [300, 96], "buttonGreen", "OK", "clickOnOkbuttonOfFindJob")])),
        layer("SettingsLayer", dialog("SettingsDialogue", [760, 640], [
            label("SettingsTitle", [0, 240], [600, 80], "Settings", 60),
            {"name": "SettingsSoundPicture", "position": [-300, 240], "size": [80, 80], "sprite": "iconSoundOn",
             "tap": False},
            {"name": "SettingsMusicPicture", "position": [300, 240], "size": [80, 80], "sprite": "iconMusicOn",
             "tap": False},
            button("SettingsPrivacy", [0, 120], [420, 96], "buttonBlue", "Privacy Policy", "clickOnPrivacyButton"),
            button("SettingsContact", [0, 10], [420, 96], "buttonBlue", "Contact us", "ContactUsClicked"),
            button("SettingsRate", [0, -100], [420, 96], "buttonBlue", "Rate Us", "OnRateUsClicked"),
            button("SettingsLanguage", [0, -210], [420, 96], "buttonBlue", "Language", "btnChangeLanguage"),
            close("SettingsClose", "SettingsDialogue", pos=[0, -320])])),
        layer("ExitLayer", dialog("ExitDialogue", [760, 460], [
            label("ExitText", [0, 90], [640, 140], "Are you sure?", 52),
            button("ExitStay", [-170, -120], [300, 96], "buttonGreen", "Continue", "clickOnPlayOn"),
            button("ExitQuit", [170, -120], [300, 96], "buttonRed", "Exit", "clickOnQuitButton"),
            button("ExitClose", [340, 190], [70, 70], "buttonRound", "X", "clickOnOkbuttonOfExit", font=36)])),
        layer("GameCenterLayer", dialog("GameCenterDialogue", [760, 640], [
            label("GameCenterTitle", [0, 240], [600, 80], "Game services", 56),
            button("GameCenterSignIn", [-170, 110], [300, 96], "buttonGreen", "Sign in", "signInGameCenter"),
            button("GameCenterSignOut", [170, 110], [300, 96], "buttonRed", "Sign out", "signOutGameCenter"),
            button("LeaderboardCoins", [-170, -10], [300, 96], "buttonBlue", "Coins", "clickOnShowLeaderBoadCoins"),
            button("LeaderboardGems", [170, -10], [300, 96], "buttonBlue", "Gems", "clickOnShowLeaderBoadGems"),
            button("GameCenterClose", [0, -200], [300, 96], "buttonGrey", "Close", "closeGameCenterDialogue")])),
        {"name": "AchievementsDialogue", "size": [1920, 1080], "sprite": "dialogBackdrop", "active": False, "children": [
            label("AchievementsTitle", [0, 300], [800, 90], "Achivements", 64, textColor="#FFFFFF"),
            dialog("AchievementsList", [900, 500], [label("AchievementsEmpty", [0, 0], [800, 200], "Serve 1000 customers", 44)]),
            button("AchievementsClose", [0, -380], [300, 96], "buttonGrey", "Close", "clickOnHideAchievments")]},
        layer("ShopLayer", shop_dialog(),
            # The energy dialog shares the shop's backdrop.
            dialog("EnergyDialogue", [760, 560], [
                label("EnergyDialogueTitle", [0, 200], [600, 80], "Get Energy", 56),
                label("RefillTimerCaption", [-90, 90], [420, 70], "Time To Refill Energy", 36),
                label("RefillTimer", [190, 90], [200, 70], " : ---", 36),
                label("FullEnergyText", [0, 0], [600, 70], "You Have Full Energy", 40),
                {"name": "BuyEnergyButton", "position": [0, -60], "size": [360, 100], "sprite": "buttonGreen",
                 "button": "clickOnBuyEnergyButton", "children": [
                     {"name": "BuyEnergyGem", "position": [-120, 0], "size": [60, 60], "sprite": "iconGems",
                      "tap": False},
                     label("EnergyBuyInfo", [30, 0], [220, 80], "Buy", 40, textColor="#FFFFFF", localized="assets")]},
                button("EnergyClose", [0, -200], [300, 96], "buttonGrey", "Close", "closeEnergyDialogue(0)")])),
        daily_bonus_dialog(),
        spin_wheel_dialog(),
        # The map's simple popups open and close by their own scale, without a backdrop.
        dialog("RewardedPopup", [760, 460], [
            label("RewardedPopupText", [0, 60], [640, 200], "Thanks for watching! Your reward is added.", 44),
            close("RewardedPopupClose", "RewardedPopup", "ShowRewardedPopupCross", [0, -140])]),
        dialog("RewardedCoinsPopup", [760, 460], [
            {"name": "RewardedCoinsIcon", "position": [0, 120], "size": [72, 72], "sprite": "iconCoins", "tap": False},
            label("RewardedCoinsText", [0, 20], [640, 120], "Free coins added!", 44),
            close("RewardedCoinsClose", "RewardedCoinsPopup", "ShowRewardedCoinsPopupCross", [0, -140])]),
        dialog("LanguageSelection", [760, 460], [
            label("LanguageSelectionText", [0, 60], [640, 200], "Language changed", 48),
            close("LanguageSelectionClose", "LanguageSelection", "ShowLanguageSelectionCross", [0, -140])]),
        whats_new(),
        coming_up_page(),
        dialog("OldUsersPopups", [760, 460], [
            label("OldUsersText", [0, 60], [640, 200], "Welcome back! New dishes are waiting.", 44),
            button("OldUsersOk", [0, -140], [300, 96], "buttonGreen", "OK", "OnOldUsersPopupsClicekd")]),
        {"name": "LanguagePicker", "size": [1920, 1080], "sprite": "menuBackground", "children": [
            label("LanguageTitle", [0, 400], [1200, 100], "Choose your language", 64)] + [
            button(f"Language{i}", [-330 + 660 * (i % 2), 250 - 130 * (i // 2)], [600, 110], "buttonBlue", text,
                   f"SetLanguge({file})", font=44) for i, (text, file) in enumerate(LANGUAGES)]},
        {"name": "Splash", "size": [1920, 1080], "sprite": "splashScreen", "active": False, "children": [
            label("SplashTitle", [0, 60], [1400, 240], "Zestoria", 160),
            label("SplashLine", [0, -120], [1400, 80], "Cook, serve, smile!", 56)]},
        {"name": "Loading", "size": [1920, 1080], "sprite": "loadingScreen", "active": False, "children": [
            {"name": "LoadingBar", "size": [220, 220], "sprite": "loadingBar", "fill": "radial", "fillAmount": 0,
             "tap": False},
            label("LoadingText", [0, -200], [400, 80], "10%", 56, textColor="#FFFFFF")]},
    ]


# ---- The prize wheel, the daily bonus and the gift box ------------------------------------------

REWARD_SPRITES = {
    "wheelDisc": {"shape": "circle", "color": "#E8663D", "size": [560, 560]},
    "wheelRim": {"shape": "ring", "color": "#FFD54A", "size": [580, 580]},
    "wheelSectorLight": {"shape": "circle", "color": "#FFF4E0", "size": [130, 130]},
    "wheelSectorDark": {"shape": "circle", "color": "#FFE0A8", "size": [130, 130]},
    "wheelHub": {"shape": "circle", "color": "#3B2A1E", "size": [90, 90]},
    "wheelPointer": {"emoji": "🔻", "size": [90, 90]},
    "dayTileLocked": {"shape": "roundrect", "color": "#E6DCCD", "size": [120, 150]},
    "dayTileReached": {"shape": "roundrect", "color": "#FFD54A", "size": [120, 150]},
    "bonusChefWaiting": {"emoji": "🧑‍🍳", "size": [200, 200]},
    "bonusChefHappy": {"emoji": "🥳", "size": [200, 200]},
    "giftSunburst": {"emoji": "🌟", "size": [320, 320]},
    "giftLid": {"emoji": "🎀", "size": [120, 120]},
    "iconStore": {"emoji": "🛒", "size": [80, 80]},
}

# The wheel's sectors in sector order, clockwise from the pointer: picture and amount. A spin that
# stops on sector k has turned the wheel by 45 x k degrees, which brings sector k under the pointer.
WHEEL_SECTORS = [("iconCoins", "300"), ("iconGems", "30"), ("iconGems", "20"), ("boostDoubleCoins", "+1"),
                 ("boostNoBurn", "+1"), ("boostInstantCook", "+1"), ("iconCoins", "500"),
                 ("boostHappyCustomer", "+1")]
WHEEL_RADIUS = 190
# Easing curves of the spin (names of the ease table); each spin picks one.
WHEEL_CURVES = ["OutQuart", "OutCubic", "OutQuint", "OutCirc"]

# The daily bonus by day: picture and text of the reward on offer.
DAILY_BONUS = [("iconCoins", "300 Coins"), ("iconGems", "30 Gems"), ("iconGems", "20 Gems"),
               ("boostNoBurn", "1 No Burn"), ("boostInstantCook", "1 Instant Cook"),
               ("boostHappyCustomer", "1 Happy Customer"), ("iconCoins", "500 Coins")]

# The gift box: boosts in boost order (no burn, no angry customers, instant cooking, double coins),
# currencies in currency order (250 coins, 10 gems, a ticket).
GIFT_BOOSTS = ["boostNoBurn", "boostHappyCustomer", "boostInstantCook", "boostDoubleCoins"]
GIFT_CURRENCIES = ["iconCoins", "iconGems", "iconTicket"]
STORE_BUTTON = [-840, -20]  # on the map, above the coming-up button
# World points: a gift out of the box, the flights to the wallet bar's counters, the buffet
# button's tickets and the map's store button, and the lid coming off.
GIFT_PATHS = {
    "GiftPoints": [[0, 60], [0, 115]],
    "CoinsPoints": [[-380, 320], [-770, 440]],
    "GemsPoints": [[-200, 320], [-370, 440]],
    "TicketsPoints": [[420, -180], [820, -420]],
    "BoostEndPoints": [[-420, 120], STORE_BUTTON],
    "GiftLidPath": [[110, 230], [250, 150]],
}


def translated(node):
    node["localized"] = "text"
    return node


def spin_wheel_dialog():
    """The wheel dialog: its first child is the panel the opening scales; the claim dialog on top."""
    sectors = []
    for k, (sprite, amount) in enumerate(WHEEL_SECTORS):
        angle = math.radians(45 * k)
        sectors.append({"name": f"SpinWheelSector{k}", "position": [round(WHEEL_RADIUS * math.sin(angle)),
                                                                     round(WHEEL_RADIUS * math.cos(angle))],
                        "size": [130, 130], "sprite": "wheelSectorLight" if k % 2 == 0 else "wheelSectorDark",
                        "tap": False, "children": [
                            {"name": f"SpinWheelSector{k}Icon", "position": [0, 14], "size": [70, 70],
                             "sprite": sprite, "tap": False},
                            label(f"SpinWheelSector{k}Text", [0, -40], [120, 44], amount, 34)]})
    wheel = {"name": "SpinWheelPicture", "position": [0, 5], "size": [560, 560], "sprite": "wheelDisc",
             "tap": False, "children": [
                 {"name": "SpinWheelRim", "size": [580, 580], "sprite": "wheelRim", "tap": False}] + sectors + [
                 {"name": "SpinWheelHub", "size": [90, 90], "sprite": "wheelHub", "tap": False}]}
    panel = dialog("SpinWheelPanel", [900, 860], [
        translated(label("SpinWheelTitle", [0, 370], [700, 80], "Spin", 60)),
        wheel,
        {"name": "SpinWheelPointer", "position": [0, 300], "size": [90, 90], "sprite": "wheelPointer", "tap": False},
        translated(button("SpinButton", [-170, -362], [300, 96], "buttonGreen", "Spin", "clickOnSpinbutton")),
        translated(button("SpinWheelClose", [170, -362], [300, 96], "buttonGrey", "Close",
                          "SpinWheel.clickOnCrossButton"))],
        active=True)
    # Low on the screen, over the spin and close buttons, so the wheel at rest shows above it.
    claim = {"name": "SpinWheelClaimDialogue", "position": [0, -250], "size": [760, 300], "sprite": "detailPanel",
             "scale": 0.8, "active": False, "children": [
                 translated(label("SpinWheelClaimTitle", [0, 95], [700, 70], "Congratulations!", 50)),
                 {"name": "SpinWheelClaimImage", "position": [-190, -35], "size": [150, 150], "sprite": "iconCoins",
                  "tap": False},
                 translated(button("SpinWheelClaimButton", [150, -35], [300, 96], "buttonGreen", "Claim",
                                   "SpinWheel.giveReward"))]}
    return {"name": "SpinWheelDialogue", "size": [1920, 1080], "sprite": "dialogBackdrop", "active": False,
            "children": [panel, claim]}


def daily_bonus_dialog():
    """The bonus dialog: seven day tiles, the cook before and after a claim with its three bubbles,
    the reward on offer and the two claim buttons."""
    tiles = [{"name": f"DailyBonusDay{d + 1}", "position": [-390 + 130 * d, 190], "size": [120, 150],
              "sprite": "dayTileLocked", "tap": False, "children": [
                  label(f"DailyBonusDay{d + 1}Text", [0, 45], [120, 44], f"{d + 1}", 34),
                  {"name": f"DailyBonusDay{d + 1}Icon", "position": [0, -20], "size": [70, 70], "sprite": sprite,
                   "tap": False}]} for d, (sprite, _) in enumerate(DAILY_BONUS)]
    bubbles = [translated(hint(f"DailyBonusBubble{i}", [-250, 50], text, (380, 90)))
               for i, text in enumerate(["Here is your daily gift!", "Claim it doubled with a video!",
                                         "Come back tomorrow for more!"])]
    panel = dialog("DailyBonusPanel", [1000, 820], [
        translated(label("DailyBonusTitle", [0, 330], [700, 80], "Daily Bonus", 60)),
        *tiles,
        {"name": "DailyBonusChef0", "position": [-360, -95], "size": [170, 170], "sprite": "bonusChefWaiting",
         "tap": False},
        {"name": "DailyBonusChef1", "position": [-360, -95], "size": [170, 170], "sprite": "bonusChefHappy",
         "tap": False, "active": False},
        *bubbles,
        {"name": "DailyBonusGift", "position": [200, -20], "size": [170, 170], "sprite": "giftBonus", "tap": False},
        label("DailyBonusReward", [200, -140], [460, 70], "", 44),
        translated(button("DailyBonusClaim", [-170, -260], [300, 96], "buttonGreen", "Claim",
                          "NuDailyBonus.giveReward")),
        button("DailyBonusDouble", [170, -260], [300, 96], "buttonBlue", "", "OnDoubleRewardClicked", children=[
            {"name": "DailyBonusDoubleIcon", "position": [-110, 0], "size": [60, 60], "sprite": "iconVideo",
             "tap": False},
            translated(label("DailyBonusDoubleText", [40, 0], [200, 80], "Claim x2", 40, textColor="#FFFFFF"))]),
        translated(button("DailyBonusClose", [0, -360], [300, 80], "buttonGrey", "Close",
                          "NuDailyBonus.clickOnCrossButton", font=36))],
        active=True)
    return {"name": "DailyBonusDialogue", "size": [1920, 1080], "sprite": "dialogBackdrop", "active": False,
            "children": [panel]}


def gift_box():
    """The gift box popup: its first child is the panel; the flying icons sit above it, so they go on
    flying once the panel has faded out."""
    panel = dialog("GiftBoxPanel", [760, 620], [
        translated(label("GiftBoxTitle", [0, 240], [640, 80], "A gift for you!", 56)),
        {"name": "GiftSunburst", "position": [0, 20], "size": [320, 320], "sprite": "giftSunburst", "tap": False},
        {"name": "GiftBoxPicture", "position": [0, 0], "size": [200, 200], "sprite": "giftBonus",
         "button": "OnBoxClicked"},
        {"name": "GiftBoxCover", "position": [0, 90], "size": [120, 120], "sprite": "giftLid", "tap": False},
        {"name": "GiftParticles", "position": [0, 0], "size": [200, 200]},
        {"name": "GiftStars", "position": [0, 120], "size": [200, 200], "active": False},
        *[{"name": f"GiftBoost{i}", "position": [0, 0], "size": [120, 120], "sprite": sprite, "tap": False,
           "active": False} for i, sprite in enumerate(GIFT_BOOSTS)],
        *[{"name": f"GiftCurrency{i}", "position": [0, 0], "size": [120, 120], "sprite": sprite, "tap": False,
           "active": False} for i, sprite in enumerate(GIFT_CURRENCIES)],
        translated(button("GiftClaimButton", [-170, -240], [300, 96], "buttonGreen", "Collect", "CollectReward",
                          active=False)),
        translated(button("GiftBoxClose", [170, -240], [300, 96], "buttonGrey", "Close",
                          "BonusLevel3OonEachSubLevelCross"))])
    return {"name": "GiftBox", "size": [10, 10], "children": [
        panel,
        {"name": "GiftFlyingCurrency", "size": [120, 120], "sprite": "iconCoins", "tap": False, "active": False},
        {"name": "GiftFlyingBoost", "size": [120, 120], "sprite": "boostNoBurn", "tap": False, "active": False}]}


def store_button():
    """The map's store button, which the gift box's boosts fly to; it opens the shop."""
    return button("MapStoreButton", STORE_BUTTON, [110, 110], "buttonRound", "", "clickOnAboutUsOrShop",
                  "ShopDialogue", children=[{"name": "MapStoreIcon", "size": [80, 80], "sprite": "iconStore",
                                             "tap": False}])


def reward_values():
    return {"wheelRewards": [sprite for sprite, _ in WHEEL_SECTORS], "wheelCurves": WHEEL_CURVES,
            "dailyBonusRewards": [sprite for sprite, _ in DAILY_BONUS],
            "dailyBonusPrices": [text for _, text in DAILY_BONUS], "dailyBonusTileReached": "dayTileReached",
            "giftSpeed": 1, "giftLidSeconds": 0.5}


def add_rewards(doc):
    find_node(doc["tree"], "LevelSelection")["children"].append(store_button())
    doc["sprites"].update(REWARD_SPRITES)
    doc["values"].update(reward_values())
    doc["paths"] = {**doc["paths"], **GIFT_PATHS}
# ---- The shop, the boost dialogs of the target screen and the map's reward buttons.

SHOP_SPRITES = {
    "shopOverlay": {"shape": "roundrect", "color": "#555555DD", "size": [200, 80]},
    "shopColumn": {"shape": "roundrect", "color": "#FFE7B3", "size": [230, 330]},
    "iconVideoSmall": {"emoji": "🎬", "size": [40, 40]},
}

# The boosts tab, left to right: column name, sprite, caption, purchase operation. The shop's
# arrays take these columns in three orders of their own (src/scenes/ShopWiring.cpp).
SHOP_BOOSTS = [("ShopNoBurn", "boostNoBurn", "No Burn", "OnNoBurnBoostClicked"),
               ("ShopHappyCustomer", "boostHappyCustomer", "Happy Customer", "OnHappyCustomerBoostClicked"),
               ("ShopInstantCook", "boostInstantCook", "Instant Cook", "OnInstantCookBoostClicked"),
               ("ShopDoubleCoins", "boostDoubleCoins", "Double Coins", "OnDoubelCoinsBoostClicked")]

# What the target screen's boost places say in their dialogs (language keys), in place order.
BOOST_TEXTS = [
    ["This Power up will Not let anything Burn", "Unlock after Level 5"],
    ["This Power up will use for instant cooking", "Unlock after Level 7"],
    ["This Power up will not let any customer get angry", "Unlock after Level 9"],
    ["This Power up will give you double coins", "Unlock after Level 10"],
]

# World points from each reward button to its counter (the wallet bar's icons, the buffet tickets).
REWARD_PATHS = {
    "RewardedCoinsPath": [[-820, 240], [-770, 440]],
    "RewardedGemsPath": [[-560, 360], [-370, 440]],
    "RewardedTicketPath": [[400, -200], [820, -420]],
}


def shop_boost_column(index, name, sprite, caption, op):
    price = [{"name": f"{name}Gem", "position": [-55, 0], "size": [44, 44], "sprite": "iconGems", "tap": False}]
    return {"name": name, "position": [-375 + 250 * index, -10], "size": [230, 330], "sprite": "shopColumn",
            "tap": False, "children": [
                label(f"{name}Caption", [0, 130], [220, 50], caption, 30, localized="text"),
                {"name": f"{name}Icon", "position": [0, 40], "size": [90, 90], "sprite": sprite, "tap": False},
                {"name": f"{name}Stars", "position": [0, 40], "size": [130, 130]},
                {"name": f"{name}Badge", "position": [65, 85], "size": [50, 50], "sprite": "counterBadge",
                 "tap": False, "children": [label(f"{name}Level", [0, 0], [50, 50], "0", 30, textColor="#FFFFFF")]},
                {"name": f"{name}Buy", "position": [0, -90], "size": [200, 80], "sprite": "buttonGreen", "button": op,
                 "children": price + [label(f"{name}Price", [25, 0], [110, 60], "0", 36, textColor="#FFFFFF")]},
                # Over the buy button while the boost is too dear; taps go through to the button.
                {"name": f"{name}Overlay", "position": [0, -90], "size": [200, 80], "sprite": "shopOverlay",
                 "tap": False, "active": False, "children": [
                     dict(price[0], name=f"{name}OverlayGem"),
                     label(f"{name}OverlayPrice", [25, 0], [110, 60], "0", 36, textColor="#BBBBBB")]}]}


def shop_dialog():
    """The shop: coins, gems and boosts tabs."""
    tabs = [button(f"ShopTab{i}", [-300 + 300 * i, 200], [300, 96], "buttonGrey", text, f"clickOnEnableMode({i})",
                   localized="text") for i, text in enumerate(["Coins", "Gems", "Boosts"])]
    coins = {"name": "ShopPanel0", "position": [0, -40], "size": [1000, 330], "children": [
        label("ShopPanel0Text", [0, 110], [900, 70], "Watch a video for free coins", 44, localized="text"),
        {"name": "ShopCoinsIcon", "position": [-70, 10], "size": [80, 80], "sprite": "iconCoins", "tap": False},
        label("ShopCoinsText", [50, 10], [160, 70], "0", 52),
        button("ShopFreeCoinsButton", [0, -100], [360, 96], "buttonGreen", "Watch", "Shop.clickOnGetFreeCoins",
               localized="text", children=[
                   {"name": "ShopFreeCoinsVideo", "position": [-140, 0], "size": [40, 40], "sprite": "iconVideoSmall",
                    "tap": False}])]}
    gems = {"name": "ShopPanel1", "position": [0, -40], "size": [1000, 330], "active": False, "children": [
        label("ShopPanel1Text", [0, 110], [900, 70], "Finish levels to earn more gems", 44, localized="text"),
        {"name": "ShopGemsIcon", "position": [-70, 0], "size": [80, 80], "sprite": "iconGems", "tap": False},
        label("ShopGemsText", [50, 0], [160, 70], "0", 52)]}
    boosts = {"name": "ShopPanel2", "position": [0, -40], "size": [1000, 330], "active": False, "children": [
        shop_boost_column(i, *row) for i, row in enumerate(SHOP_BOOSTS)]}
    return dialog("ShopDialogue", [1100, 740], [
        label("ShopTitle", [0, 310], [600, 80], "Shop", 60, localized="text"), *tabs, coins, gems, boosts,
        close("ShopClose", "ShopDialogue", pos=[0, -310])])


def boost_dialogs():
    """The target screen's boost dialogs, over its layer: buy (free, paid or gems missing) and the
    information of a locked boost."""
    buy = dialog("BoostDialogue", [760, 560], [
        label("BoostDialogueTitle", [0, 220], [600, 80], "Boost", 56, localized="text"),
        {"name": "BoostInformationPart", "position": [0, 90], "size": [640, 150], "active": False, "children": [
            label("BoostStatementText", [0, 0], [640, 140], "", 38)]},
        {"name": "BoostMissingGems", "position": [0, -30], "size": [600, 60], "active": False, "children": [
            label("BoostMissingCaption", [-60, 0], [380, 60], "Gems needed:", 38, localized="text"),
            label("BoostMissingText", [170, 0], [100, 60], "", 40, textColor="#D9534F")]},
        {"name": "BoostBuyButton", "position": [0, -140], "size": [320, 96], "sprite": "buttonGreen",
         "button": "BoostsManager.clickOnOkButton", "active": False, "children": [
             {"name": "BoostBuyGem", "position": [-80, 0], "size": [56, 56], "sprite": "iconGems", "tap": False},
             label("BoostPriceText", [30, 0], [160, 80], "", 44, textColor="#FFFFFF", active=False)]},
        button("BoostGetGemsButton", [0, -140], [320, 96], "buttonBlue", "Get gems", "BoostsManager.clickOnOkButton",
               localized="text", active=False),
        # Over the paid buttons and the missing gems, which an earlier dialog may have left shown.
        button("BoostFreeButton", [0, -90], [620, 200], "buttonGreen", "Try it free!", "BoostsManager.clickOnOkButton", font=56,
               localized="text", active=False),
        button("BoostDialogueClose", [340, 240], [70, 70], "buttonRound", "X", "BoostsManager.clickOnCrossButtn", "BoostDialogue",
               font=36)])
    info = dialog("BoostInfoDialogue", [760, 460], [
        label("BoostInfoText", [0, 60], [640, 200], "", 44),
        button("BoostInfoOk", [0, -140], [300, 96], "buttonGreen", "OK", "BoostsManager.clickOnCrossButtn", "BoostInfoDialogue",
               localized="text")])
    return layer("BoostsLayer", buy, info)


def reward_button(name, pos, sprite):
    """A map button that pays its reward for a rewarded video (its component takes the tap)."""
    return {"name": name, "position": pos, "size": [110, 110], "sprite": "buttonRound", "children": [
        {"name": f"{name}Icon", "size": [72, 72], "sprite": sprite, "tap": False},
        {"name": f"{name}Video", "position": [35, -35], "size": [40, 40], "sprite": "iconVideoSmall", "tap": False}]}


def flyer(name, sprite):
    return {"name": name, "size": [72, 72], "sprite": sprite, "tap": False, "active": False}


def add_shop_and_rewards(nodes):
    index = next(i for i, node in enumerate(nodes) if node.get("name") == "TargetLayer")
    nodes.insert(index + 1, boost_dialogs())
    find_node(nodes, "LevelSelection")["children"].extend([
        reward_button("RewardedCoinsButton", [-840, 120], "iconCoins"),
        reward_button("RewardedGemsButton", [-840, 260], "iconGems")])
    find_node(nodes, "BarPanel")["children"].extend([flyer("RewardedCoinsFlyer", "iconCoins"),
                                                     flyer("RewardedGemsFlyer", "iconGems")])
    find_node(nodes, "TicketsPopup")["children"].append(
        {"name": "RewardedTicketButton", "position": [0, -35], "size": [360, 80], "sprite": "buttonGreen",
         "text": "Watch for a ticket", "fontSize": 36, "textColor": "#FFFFFF", "localized": "text", "children": [
             {"name": "RewardedTicketVideo", "position": [-150, 0], "size": [40, 40], "sprite": "iconVideoSmall",
              "tap": False}]})
    # Beside the popup, so it flies on over the map while the popup stays.
    find_node(nodes, "TicketsLayer")["children"].append(flyer("RewardedTicketFlyer", "iconTicket"))
    # The three boosts after the first point at themselves on their first showing.
    for i in range(1, 4):
        find_node(nodes, f"Boost{i}")["children"].append(
            {"name": f"Boost{i}Arrow", "position": [0, 110], "size": [60, 60], "sprite": "iconArrow", "tap": False,
             "active": False})


def shop_values():
    return {"boostTexts": BOOST_TEXTS}


# ---- The five restaurants: the world buttons and the world popup ---------------------------

# Each restaurant's picture is the building that stands for it on the map.
WORLD_BUILDINGS = ["🏠", "🏨", "🏪", "🏰", "🎡"]
WORLD_SPRITES = {f"worldPicture{i + 1}": {"emoji": building, "size": [220, 220]}
                 for i, building in enumerate(WORLD_BUILDINGS)}
WORLD_SPRITES["iconWorlds"] = {"emoji": "🗺", "size": [80, 80]}


def world_buttons_popup():
    buttons = [button(f"WorldButton{w}", [-480 + (w - 1) * 240, 0], [200, 200], f"worldPicture{w}", str(w),
                      f"ShowScrollPointFoodFactory({w})", font=72) for w in range(1, 6)]
    return layer("WorldButtonsLayer", dialog("MapScrollButtonsPopup", [1400, 560], [
        label("WorldButtonsTitle", [0, 200], [900, 80], "Restaurants", 56), *buttons,
        button("WorldButtonsClose", [0, -200], [300, 96], "buttonGrey", "Close", "ShowMapScrollbuttonsPopupCross")]))


def unlocked_level_popup():
    pictures = [{"name": f"WorldPicture{w}", "position": [0, 110], "size": [360, 220], "sprite": f"worldPicture{w}",
                 "tap": False, "active": False} for w in range(1, 6)]
    return layer("UnlockedLevelLayer", dialog("UnlockedLevelPopup", [900, 640], [
        *pictures,
        label("StarsText", [0, -40], [500, 80], "0", 56),
        label("StarsNeededCaption", [-120, -120], [300, 60], "Stars needed", 36),
        label("StarsInText", [120, -120], [200, 60], "0", 44),
        button("UnlockedLevelClose", [0, -240], [300, 96], "buttonGrey", "Close", "UnlockedLevelPopupCrossClicked")]))


def add_worlds(nodes):
    find_node(nodes, "LevelSelection")["children"].append(
        button("WorldsButton", [-700, -440], [110, 110], "buttonRound", "", "ShowMapScrollbuttonsPopup",
               children=[{"name": "WorldsIcon", "size": [80, 80], "sprite": "iconWorlds", "tap": False}]))
    index = next(i for i, node in enumerate(nodes) if node.get("name") == "InformationLayer")
    # Below the information dialog, which the world popup's walk may open over it.
    nodes.insert(index, unlocked_level_popup())
    nodes.insert(index, world_buttons_popup())


# ---- The main menu's world picker, the star labels under the map's buildings, the buffet popup's
# tables and the buffet target screen's tickets, best count and hints ------------------------------

BUFFET_SPRITES = {
    "buffetLocked": {"shape": "circle", "color": "#3B2A1EB0", "size": [130, 130]},
}
SPRITES.update(BUFFET_SPRITES)

# The keys each world of the main menu's picker needs: a key for each level of the worlds before it.
MENU_WORLD_KEYS = gen_gamedata.world_keys()
# The map's buildings that carry a star label, and the star total each counts towards (None: the
# first building's label, which counts to 22 by itself).
BUILDING_LABELS = [("Image1", None), ("Image3", WORLDS[3][2]), ("Image5", WORLDS[4][2])]
# The buffet screen's hints, by index; the last is the gifted tickets' hint, shown once by itself.
BUFFET_HINTS = ["Serve as long as you can: one mistake ends the table.", "Each play costs one ticket.",
                "Your best number of customers served at this table.", "Here are 3 free tickets to start!"]


def buffet_table_x(index):
    """x of the buffet popup's table `index` (0 to 4)."""
    return -480 + index * 240


def menu_world_picker():
    """On the main menu: the world shown (one per world, the first at the start) between the title and
    Play, and a row of world buttons below Play, each with the keys its world needs."""
    worlds = []
    for w in range(1, 6):
        children = [{"name": f"MenuWorld{w}Picture", "position": [0 if w == 1 else -170, 0], "size": [130, 130],
                     "sprite": f"worldPicture{w}", "tap": False}]
        if w > 1:
            children.append(button(f"MenuWorld{w}Reward", [150, 0], [300, 96], "buttonGreen", "Collect reward",
                                   "ActiveNewWorld.unlockWorld", font=36, localized="text"))
        worlds.append({"name": f"MenuWorld{w}", "size": [760, 140], "active": w == 1, "children": children})
    buttons = [button(f"MenuWorldButton{w}", [-400 + (w - 1) * 200, -280], [130, 130], "buttonRound", "",
                      "ActiveNewWorld.loadWorld", f"MenuWorldButton{w}", children=[
                          {"name": f"MenuWorldButton{w}Picture", "position": [0, 12], "size": [80, 80],
                           "sprite": f"worldPicture{w}", "tap": False},
                          {"name": f"MenuWorldButton{w}Key", "position": [-30, -42], "size": [30, 30],
                           "sprite": "iconKey", "tap": False},
                          label(f"MenuWorldButton{w}Keys", [10, -42], [70, 32], str(MENU_WORLD_KEYS[w - 1]), 28,
                                textColor="#FFFFFF")]) for w in range(1, 6)]
    return {"name": "MenuWorldPicker", "size": [10, 10], "children": [
        {"name": "MenuWorlds", "position": [0, -5], "size": [10, 10], "children": worlds}, *buttons]}


def buffet_table_looks():
    """Over the buffet popup's tables (the level buttons 146 to 150): each table's locked look and,
    hidden, its celebration effect."""
    looks = []
    for k in range(1, 6):
        x = buffet_table_x(k - 1)
        looks.append({"name": f"BuffetLock{k}", "position": [x, 0], "size": [130, 130], "sprite": "buffetLocked",
                      "tap": False, "children": [
                          {"name": f"BuffetLock{k}Icon", "size": [56, 56], "sprite": "iconLock", "tap": False}]})
        looks.append({"name": f"BuffetParticles{k}", "position": [x, 0], "size": [130, 130], "active": False})
    return {"name": "BuffetLooks", "size": [1200, 200], "children": looks}


def buffet_screen_parts():
    """The buffet target screen's tickets and best count (each a hint button), the rule's hint
    button, the get-tickets button in Play's place and the hint panel, which a tap closes."""
    def hint_button(name, pos, size, sprite, hint):
        return button(name, pos, [size, size], "buttonRound", "", f"Buffet.OnTargetContentItemClicked({hint})",
                      children=[{"name": f"{name}Icon", "size": [size - 30, size - 30], "sprite": sprite, "tap": False}])
    hints = [label(f"BuffetHint{i}", [0, 0], [640, 160], text, 36, active=False, localized="text")
             for i, text in enumerate(BUFFET_HINTS)]
    return [
        hint_button("BuffetTicketsHintButton", [-250, 120], 100, "iconTicket", 1),
        label("BuffetTicketsText", [-250, 45], [160, 50], "x0", 36),
        hint_button("BuffetBestHintButton", [250, 120], 100, "iconTrophy", 2),
        label("BuffetBestText", [250, 45], [160, 50], "0", 36),
        hint_button("BuffetRuleHintButton", [320, 290], 70, "iconQuestion", 0),
        button("BuffetGetTicketsButton", [120, -290], [300, 96], "buttonBlue", "Get tickets",
               "ShowRewardedTicketsPopup", font=36, active=False, localized="text"),
        {"name": "BuffetTargetContent", "position": [0, -80], "size": [700, 200], "sprite": "detailPanel",
         "button": "Buffet.HideContent", "active": False, "children": hints},
    ]


def add_worlds_and_buffet(nodes):
    find_node(nodes, "MainMenuScreen")["children"].append(menu_world_picker())
    # Beside its building, not on it: the label stays when the building gives way to the next.
    for name, _ in BUILDING_LABELS:
        building = find_node(nodes, name)
        content = next(node for node in find_node(nodes, "LevelSelection")["children"]
                       for node in node.get("children", []) if building in node.get("children", []))
        x, y = building["position"]
        content["children"].append(label(f"{name}Keys", [x, y - 140], [140, 50], "", 36, tap=False))
    popup = find_node(nodes, "BuffetPopup")["children"]
    popup.insert(next(i for i, node in enumerate(popup) if node["name"] == "BuffetTables") + 1, buffet_table_looks())
    find_node(nodes, "BuffetClose")["button"] = "ShowBuffetPopupCross"
    find_node(nodes, "TicketsClose")["button"] = "ShowRewardedTicketsPopupCross"
    find_node(nodes, "TargetScreenBuffet")["children"].extend(buffet_screen_parts())
    find_node(nodes, "BuffetTargetIcon")["position"] = [0, 120]
    # Left of the buffet button, clear of the version label in the corner.
    find_node(nodes, "TicketsText").update(position=[-115, -40], size=[100, 50])


def worlds_and_buffet_data():
    return {
        "menuWorlds": {
            "worlds": [f"MenuWorld{w}" for w in range(1, 6)],
            "buttons": [{"object": f"MenuWorldButton{w}", "needKeys": MENU_WORLD_KEYS[w - 1], "worldNumber": w - 1}
                        for w in range(1, 6)]},
        "buildingLabels": [{"object": f"{name}Keys", **({"EndValue": end} if end else {})}
                           for name, end in BUILDING_LABELS],
    }


# ---- Splash video, map decorations and the achievement records ------------------------------

DECORATION_SPRITES = {
    "bee": {"emoji": "🐝", "size": [64, 64]},
    "beeGolden": {"emoji": "🐝", "tint": "#FFD54A", "size": [72, 72]},
    "butterfly": {"emoji": "🦋", "size": [80, 80]},
    "balloonRed": {"emoji": "🎈", "size": [96, 96]},
    "balloonSmall": {"emoji": "🎈", "size": [64, 64]},
    "scooter": {"emoji": "🛵", "size": [110, 110]},
    "chef": {"emoji": "🧑‍🍳", "size": [240, 240]},
    "splashVideoArt": {"emoji": "🍳", "size": [360, 360]},
    "iconHourglass": {"emoji": "⏳", "size": [160, 160]},
}

# Point paths, looked up by name: "Path1" and "Path2" in world points over the map, "BeesMovement"
# and "buterflyMovement" in the space of the menu screen that holds their movers.
PATHS = {
    "Path1": [[-760, 150], [-420, 260], [0, 190], [420, 270], [760, 110], [480, -90], [0, 10], [-480, -70],
              [-760, 150]],
    "Path2": [[760, -250], [420, -140], [0, -300], [-420, -170], [-700, -250], [-300, -370], [320, -340],
              [760, -250]],
    "BeesMovement": [[-560, 330], [-260, 400], [200, 380], [560, 320], [220, 250], [-300, 270], [-560, 330]],
    "buterflyMovement": [[520, -260], [700, -110], [600, 90], [760, 240]],
}
SCOOTER_WAYPOINTS = [[-600, -480], [0, -510], [600, -480], [1080, -490]]


def splash_video():
    """The splash video over everything: its title card under the player, the loading picture on top."""
    return {"name": "SplashVideo", "size": [1920, 1080], "sprite": "splashVideoCard", "enabled": False, "children": [
        {"name": "SplashVideoArt", "position": [0, 120], "size": [360, 360], "sprite": "splashVideoArt", "tap": False},
        label("SplashVideoTitle", [0, -150], [1400, 180], "Zestoria", 140, textColor="#FFF4E0"),
        label("SplashVideoLine", [0, -280], [1400, 80], "Cook, serve, smile!", 56, textColor="#FFD54A",
              localized="text"),
        {"name": "SplashVideoLoading", "size": [1920, 1080], "sprite": "loadingScreen", "children": [
            {"name": "SplashVideoHourglass", "size": [160, 160], "sprite": "iconHourglass", "tap": False}]}]}


def map_decorations():
    """Over the map, below nothing that is tapped: bees on their paths, balloons, a passing scooter."""
    balloon = {"tap": False, "active": False}
    return [
        {"name": "MapBees", "position": PATHS["Path1"][0], "size": [64, 64], "sprite": "bee", "tap": False},
        {"name": "GoldenBee", "position": PATHS["Path2"][0], "size": [72, 72], "sprite": "beeGolden", "tap": False},
        {"name": "BalloonRelease", "size": [10, 10], "children": [
            dict(balloon, name="BalloonRed", size=[96, 96], sprite="balloonRed"),
            # Tints only darken an emoji, so the second kind is a smaller balloon, farther off.
            dict(balloon, name="BalloonSmall", size=[64, 64], sprite="balloonSmall")]},
        {"name": "ScooterRoute", "size": [10, 10], "children": [
            {"name": f"ScooterWaypoint{i}", "position": p, "size": [10, 10]} for i, p in enumerate(SCOOTER_WAYPOINTS)]},
        {"name": "Scooter", "position": [-1080, -490], "size": [110, 110], "sprite": "scooter", "tap": False},
    ]


def menu_decorations():
    """On the main menu screen: two cooks facing each other (one mirrored), bees and a butterfly."""
    return [
        {"name": "MenuChef", "position": [-650, -170], "size": [240, 240], "sprite": "chef", "tap": False},
        {"name": "MenuChefMirrored", "position": [650, -170], "size": [240, 240], "sprite": "chef", "tap": False},
        {"name": "MenuBees", "position": PATHS["BeesMovement"][0], "size": [64, 64], "sprite": "bee", "tap": False},
        {"name": "MenuButterfly", "position": PATHS["buterflyMovement"][0], "size": [80, 80], "sprite": "butterfly",
         "tap": False},
    ]


def records():
    return [{"name": "AchievementManager", "size": [10, 10]}]


def components():
    """The components the menu builder puts on objects of the tree, with their fields."""
    return [
        {"object": "SplashVideo", "component": "StreamVideo", "videoToPlay": "splash",
         "loadingImage": "SplashVideoLoading"},
        {"object": "MapBees", "component": "MoveBees"},
        {"object": "GoldenBee", "component": "MoveBeeGolden"},
        {"object": "MenuBees", "component": "BeeMovement", "birdNumber": 1},
        {"object": "MenuButterfly", "component": "BeeMovement", "birdNumber": 2},
        {"object": "ScooterRoute", "component": "PathGeneratorBazier", "movingObject": "Scooter",
         "waypoints": [f"ScooterWaypoint{i}" for i in range(len(SCOOTER_WAYPOINTS))], "speed": 9},
        {"object": "MenuChefMirrored", "component": "FlipCharacter"},
        # The balloons drift a little sideways as they rise; each flight ends above the screen.
        {"object": "BalloonRed", "component": "BalloonFlight", "rise": [120, 1150], "seconds": 9},
        {"object": "BalloonSmall", "component": "BalloonFlight", "rise": [-90, 1150], "seconds": 10},
        {"object": "BalloonRelease", "component": "FlyingBloons", "baloon1": "BalloonRed", "baloon2": "BalloonSmall"},
        {"object": "AchievementManager", "component": "achievementManager"},
        {"object": "GameCenterDialogue", "component": "AchievmentAndLeaderBoard"},
    ] + [{"object": f"{name}HintWord", "component": "LocalizedTextRecommend", "recommended": RECOMMEND_PICTURES}
         for name in [card[0] for card in UPGRADE_CARDS] + [card[0] for card in PRICE_CARDS]]


# Scene downloads: built by the menu only when the "contentSource" setting names a content folder
# (docs/downloads.md); the shipped settings leave it empty, so the shipped menu shows none of this.
DOWNLOAD_TIPS = [
    "Tip: Serve quickly to build a combo",
    "Tip: Take food off the stove before it burns",
    "Tip: Upgrades make your kitchen faster",
]


def download_screen():
    """The download screen, kept across scene loads."""
    return {"name": "AssetsLoading", "size": [10, 10], "children": [
        {"name": "DLCCanvas", "size": [1920, 1080], "sprite": "dialogBackdrop", "active": False, "children": [
            label("DownloadTip", [0, 300], [1400, 90], "Downloading Game Assets", 44, textColor="#FFFFFF",
                  localized="assets"),
            {"name": "DownloadingPanel", "size": [700, 360], "sprite": "dialogPanel", "active": False, "children": [
                {"name": "DownloadProgress", "position": [0, 40], "size": [160, 160], "sprite": "levelRing",
                 "fill": "radial", "fillAmount": 0},
                label("DownloadingText", [0, -90], [640, 70], "", 40, localized="text"),
                label("DownloadLinkInfo", [280, 140], [100, 50], "", 30),
            ]},
            {"name": "InternetDialogue", "position": [0, -300], "size": [900, 140], "sprite": "dialogPanel",
             "active": False, "children": [label("InternetDialogueText", [0, 0], [860, 100], "No Internet", 36,
                                                 localized="text")]},
        ]},
    ]}


def downloads_panel():
    """The map's downloads button and its panel: one bundle button, the catalogue and the screen's button."""
    return [
        {"name": "DownloadsButton", "position": [790, -380], "size": [230, 90], "sprite": "buttonBlue",
         "text": "Downloads", "fontSize": 32, "textColor": "#FFFFFF", "localized": "text"},
        layer("DownloadsLayer", dialog("DownloadsDialog", [1300, 900], [
            label("DownloadsTitle", [0, 390], [900, 80], "Downloads", 56, localized="text"),
            {"name": "SeaFoodDLCButton", "position": [-380, 200], "size": [220, 220], "sprite": "buildingSecond",
             "children": [
                 label("SeaFoodDLCText", [380, 0], [520, 200], "", 28, localized="text", tap=False),
                 {"name": "SeaFoodDLCProgress", "position": [0, -130], "size": [220, 24], "sprite": "loadingBar",
                  "tap": False, "active": False},
                 {"name": "SeaFoodDLCLoading", "size": [220, 220], "sprite": "dialogBackdrop", "tap": False,
                  "active": False},
             ]},
            {"name": "DLCItemList", "position": [-200, -80], "size": [700, 300]},
            {"name": "DLCItemTemplate", "size": [700, 90], "sprite": "upgradeSlot", "active": False, "children": [
                label("DLCItemName", [-160, 0], [360, 70], "", 34),
                {"name": "DLCItemProgress", "position": [100, 0], "size": [120, 24], "sprite": "loadingBar",
                 "tap": False},
                {"name": "DLCItemDownload", "position": [270, 0], "size": [140, 70], "sprite": "buttonGreen",
                 "text": "Get", "fontSize": 30, "textColor": "#FFFFFF"},
            ]},
            {"name": "DLCSceneList", "position": [430, -80], "size": [300, 300]},
            {"name": "DLCSceneButtonTemplate", "size": [280, 80], "sprite": "buttonGreen", "text": "", "fontSize": 30,
             "textColor": "#FFFFFF", "active": False},
            {"name": "DLCShowListButton", "position": [-300, -330], "size": [260, 90], "sprite": "buttonBlue",
             "text": "Catalogue", "fontSize": 34, "textColor": "#FFFFFF", "localized": "text"},
            {"name": "DLCShowScenesButton", "position": [0, -330], "size": [260, 90], "sprite": "buttonBlue",
             "text": "Scenes", "fontSize": 34, "textColor": "#FFFFFF", "localized": "text"},
            {"name": "LoadDLCButton", "position": [300, -330], "size": [260, 90], "sprite": "buttonGreen",
             "text": "Download", "fontSize": 34, "textColor": "#FFFFFF", "localized": "text"},
            {"name": "DownloadsClose", "position": [560, 390], "size": [90, 90], "sprite": "buttonRed", "text": "X",
             "fontSize": 40, "textColor": "#FFFFFF"},
        ], active=True)),
    ]


def downloads_data():
    """The objects and settings of the downloads; every address is a setting (settings.json)."""
    return {
        "tree": [download_screen()],
        "map": downloads_panel(),
        "instructions": DOWNLOAD_TIPS,
        "entries": [{"assetBundleName": "seafood", "url": "downloadSeaFoodUrl",
                     "backupUrl": "downloadSeaFoodBackupUrl", "scene": "SeaFood"}],
        "manifestUrl": "downloadManifestUrl", "backupManifestUrl": "downloadManifestBackupUrl",
        "catalogueUrl": "downloadCatalogUrl",
        "buttons": [{"object": "SeaFoodDLCButton", "url": "downloadSeaFoodUrl", "scene": "SeaFood",
                     "availableImage": "buildingSecond", "downloadImage": "buildingFourth"}],
    }


def find_node(nodes, name):
    for node in nodes:
        if node.get("name") == name:
            return node
        hit = find_node(node.get("children", []), name)
        if hit:
            return hit
    return None


def add_decorations(nodes):
    find_node(nodes, "LevelSelection")["children"].extend(map_decorations())
    find_node(nodes, "MainMenuScreen")["children"].extend(menu_decorations())
    nodes.extend(records())
    nodes.append(splash_video())


# Labels whose text is a language key (docs/localization.md): they show the chosen language. The
# game's name, the language names, counters and texts that code fills stay as they are.
TRANSLATED = {
    "MenuPlayButton", "TargetPlayButton", "TargetCloseButton", "BuffetTargetPlayButton", "BuffetTargetCloseButton",
    "BuffetTitle", "BuffetClose", "TicketsPopupText", "TicketsClose", "InformationText", "InformationOk", "NoJobText",
    "NoJobOk", "SettingsTitle", "SettingsPrivacy", "SettingsContact", "SettingsRate", "SettingsLanguage",
    "SettingsClose", "ExitText", "ExitStay", "ExitQuit", "GameCenterTitle", "GameCenterSignIn", "GameCenterSignOut",
    "LeaderboardCoins", "LeaderboardGems", "GameCenterClose", "AchievementsTitle", "AchievementsEmpty",
    "AchievementsClose", "ShopTitle", "ShopTab0", "ShopTab1", "ShopTab2", "ShopPanel0Text", "ShopPanel1Text",
    "ShopPanel2Text", "ShopClose", "EnergyDialogueTitle", "RefillTimerCaption", "FullEnergyText", "DailyBonusTitle",
    "LanguageTitle", "SplashLine",
    "RewardedPopupText", "RewardedPopupClose", "RewardedCoinsText", "RewardedCoinsClose", "LanguageSelectionText",
    "LanguageSelectionClose", "OldUsersText", "OldUsersOk", "ComingUpTitle", "ComingUpText", "ComingUpClose",
    "EnergyClose", "UpgradeInfoClose", "WorldButtonsClose", "UnlockedLevelClose",
} | {f"WhatsNew{part}{i}" for part in ("Title", "Text", "Next") for i in range(4)}


def mark_translated(nodes):
    for node in nodes:
        if node.get("name") in TRANSLATED | LEVEL_START_TRANSLATED:
            node["localized"] = "text"
        mark_translated(node.get("children", []))


def main():
    parser = argparse.ArgumentParser(description="Writes the menu scene's layout.")
    parser.add_argument("--out", default=str(OUT))
    args = parser.parse_args()
    tree_nodes = tree()
    add_decorations(tree_nodes)
    add_shop_and_rewards(tree_nodes)
    add_worlds(tree_nodes)
    add_worlds_and_buffet(tree_nodes)
    mark_translated(tree_nodes)
    doc = {
        "sprites": {**SPRITES, **DECORATION_SPRITES, **SHOP_SPRITES, **WORLD_SPRITES},
        "values": {
            "lockImage": "levelLocked", "unlockLevelStone": "levelOpen", "completeLevelStone": "levelComplete",
            "levelCounterStarSprite": ["starEmpty", "starEarned"],
            "targetedIcons": ["iconTargetCoins", "iconDishes", "iconThumbsUp"],
            "sideTargetImages": ["", "iconNoBurn", "iconNoBin", "iconNoAngry"],
            "soundImages": ["iconSoundOn", "iconSoundOff"], "musicImages": ["iconMusicOn", "iconMusicOff"],
            "energyRefillTimer": 30, "energyBuyAndAdd": 5, "gemsPerEnergy": 10,
            "levelColumns": ["level", "view", "x", "y", "requiredKeys", "slotKeys", "valueOfScroll"],
            **level_start_values(),
            **shop_values(),
        },
        "tree": tree_nodes,
        "levels": level_rows(),
        "paths": PATHS,
        "rewardPaths": REWARD_PATHS,
        "components": components(),
        "upgradeShop": upgrade_shop_data(),
        "downloads": downloads_data(),
        "worldsAndBuffet": worlds_and_buffet_data(),
    }
    add_rewards(doc)
    text = json.dumps(doc, ensure_ascii=False, indent=1)
    pathlib.Path(args.out).write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
