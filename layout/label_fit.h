#pragma once
// Labels whose text can grow (a countdown, a count, a total) shrink to stay within their plate.
namespace engine {
class Label;
}

// Scales `label` down so that its text is no wider than `width`; a text that fits keeps scale 1.
void fitLabelWithin(engine::Label& label, float width);
