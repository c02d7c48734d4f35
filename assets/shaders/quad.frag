flat in vec4 color;
flat in vec4 outline;
in vec2 point;

out vec4 fragment;

void main()
{
    vec2 p = abs(point);
    float circle = length(p);
    float star = p.x + p.y + 1.6 * sqrt(p.x * p.y);
    float reach = mix(mix(circle, star, outline.z), max(p.x, p.y), outline.w);
    fragment = color * smoothstep(0.0, 1.0, min(1.0 - reach, reach - outline.y) * outline.x);
}
