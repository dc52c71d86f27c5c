#pragma once
// What a game window shows, held by its game: texts by control name, enabled and
// visible flags, the disc slots with their pictures and tags, hover rows, poles and the
// tower areas' background pictures. The window copies it onto its widgets.
#include <map>
#include <string>
#include <vector>

// The name of a control in a game's view; the names are declared in view_keys.h.
struct ViewKey {
    const char* name;
    operator std::string() const { return name; }
};

struct SlotView {
    std::string picture;  // path relative to the program folder, "" for none
    std::string tag = "0";
};

struct GameView {
    std::map<std::string, std::string> text;  // labels, text boxes, frame captions, window caption
    std::map<std::string, bool> enabled;      // controls and menu items
    std::map<std::string, bool> visible;
    std::map<std::string, bool> checked;      // option buttons and check boxes
    std::vector<SlotView> DiscSpace;          // 1..slots per tower x 3; entry 0 unused
    std::vector<std::string> HoverDisc;       // 1..3
    std::vector<std::string> Pole;            // 1..3
    std::vector<std::string> TowerBackground; // 1..3, the solved marker of PicTower(t)
    std::string Platform;
    std::string focus;  // the control to take the focus next, "" once the window has given it

    explicit GameView(int slotCount = 30) : DiscSpace(slotCount + 1), HoverDisc(4), Pole(4), TowerBackground(4) {}

    const std::string& get(const std::string& name) const {
        static const std::string none;
        auto it = text.find(name);
        return it == text.end() ? none : it->second;
    }
    bool isEnabled(const std::string& name) const {
        auto it = enabled.find(name);
        return it == enabled.end() || it->second;
    }
    bool isVisible(const std::string& name) const {
        auto it = visible.find(name);
        return it == visible.end() || it->second;
    }
    bool isChecked(const std::string& name) const {
        auto it = checked.find(name);
        return it != checked.end() && it->second;
    }
};
