#pragma once
// Screens, windows, buttons and labels; the story pictures are drawn last, from generateScreens().

void generateStoryPictures();  // portraits, text window, crawls
