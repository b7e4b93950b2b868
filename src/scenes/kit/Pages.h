#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "foundation/panels/UIObject.h"
#include "scenes/kit/Containers.h"

namespace scenes {

/// Insets an object that fills the screen by the phone's status and navigation bars, where those show.
void KeepClearOfBars(Object& object);

/// The canvases of a scene, back to front.
enum class Sheet { Pages = 0, Download = 50, PopUps = 100 };

Object& Canvas(Object& scene, Sheet sheet, const Blueprint& content);

enum class Entrance { Fade, Slide };

/// Gives an object the app's way of coming and going, and leaves it hidden. Like a page, it takes taps only
/// once it has come in.
UIObject& Panel(Object& object, Entrance entrance);

/// The night gradient with its hills, over the whole of the object.
void Backdrop(Object& object);
/// A column over the object's height, centred and of readable width.
Object& ContentColumn(Object& object, const Blueprint& content);
/// A screen of its own: a backdrop that takes all touches, and a content column.
Object& Page(Object& parent, std::string name, const Blueprint& content);
/// A page with the logo, which stays in its place whatever the footer holds.
Object& Splash(Object& parent, std::string name, const Blueprint& footer = {});
/// A page that slides in over another, with a top bar that leads back. Hidden at first.
UIObject& SubPage(Object& parent, std::string name, const std::string& titleKey, const Blueprint& content);
/// A card in the middle of the dimmed screen, hidden at first, which may be answered while it appears.
UIObject& Dialog(Object& parent, std::string name, const Blueprint& content);

/// The head of a page: its title, and the button that leads back, which is returned.
Button& TopBar(Object& page, const std::string& titleKey);
/// Below it in a flow of several pages: a stroke for each, lit up to this one, counted from 1.
void StepBar(Object& page, int step, int stepCount);
/// What lies below them: a scrolling column between the gutters.
Object& PageBody(Object& page, const Blueprint& content);
/// The foot of a page, under its body: its buttons, between the gutters.
Object& PageFooter(Object& page, const Blueprint& content);

}  // namespace scenes
