uniform sampler2D atlas;

in vec2 place;
flat in vec4 tint;

out vec4 color;

void main()
{
    color = texture(atlas, place) * tint;
}
