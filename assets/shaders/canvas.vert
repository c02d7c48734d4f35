layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 premultipliedTint;

uniform vec2 screenSize;
uniform float atlasSide;

out vec2 place;
flat out vec4 tint;

void main()
{
    place = texel / atlasSide;
    tint = premultipliedTint;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
